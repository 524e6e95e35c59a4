<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<!-- core:records -->
<context>
    <name>Varnethert</name>
    <message>
        <source>输入或输出路径无效</source>
        <translation>Chemin d'entrée ou de sortie non valide</translation>
    </message>
</context>
<!-- /core:records -->
<!-- word:service -->
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>Type de conversion non pris en charge</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Échec de la conversion</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>La conversion intégrée a échoué : %1
La conversion avancée (pdf2docx) a également échoué : %2</translation>
    </message>
</context>
<!-- /word:service -->
<context>
    <name>HomePage</name>
    <message>
        <source>选择转换功能</source>
        <translation>Choisissez une conversion</translation>
    </message>
    <message>
        <source>视频格式转换</source>
        <translation>Convertir vidéo</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>Convertir audio</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>Convertir image</translation>
    </message>
    <message>
        <source>PDF转文件</source>
        <translation>Depuis un PDF</translation>
    </message>
    <message>
        <source>文件转PDF</source>
        <translation>Vers PDF</translation>
    </message>
    <message>
        <source>Word转换</source>
        <translation>Conversion Office</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>Vidéo en GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>Vidéo en audio</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF en vidéo</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>Compresser vidéo</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>Compresser audio</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>Compresser image</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF en image</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF en Word</translation>
    </message>
    <message>
        <source>PDF转Excel</source>
        <translation>PDF en Excel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF en PPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF en TXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF en HTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>Compresser PDF</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>Image en PDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word en PDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel en PDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT en PDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word en Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word en PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word en HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel en Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT en Word</translation>
    </message>
</context>
</TS>
