<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<!-- core:records -->
<context>
    <name>Varnethert</name>
    <message>
        <source>输入或输出路径无效</source>
        <translation>Ruta de entrada o de salida no válida</translation>
    </message>
</context>
<!-- /core:records -->
<!-- word:service -->
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>Tipo de conversión no admitido</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Error en la conversión</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>Falló la conversión integrada: %1
La conversión mejorada (pdf2docx) también falló: %2</translation>
    </message>
</context>
<!-- /word:service -->
<context>
    <name>HomePage</name>
    <message>
        <source>选择转换功能</source>
        <translation>Elija una conversión</translation>
    </message>
    <message>
        <source>视频格式转换</source>
        <translation>Convertir vídeo</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>Convertir audio</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>Convertir imagen</translation>
    </message>
    <message>
        <source>PDF转文件</source>
        <translation>Desde PDF</translation>
    </message>
    <message>
        <source>文件转PDF</source>
        <translation>A PDF</translation>
    </message>
    <message>
        <source>Word转换</source>
        <translation>Conversión Office</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>Vídeo a GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>Vídeo a audio</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF a vídeo</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>Comprimir vídeo</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>Comprimir audio</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>Comprimir imagen</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF a imagen</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF a Word</translation>
    </message>
    <message>
        <source>PDF转Excel</source>
        <translation>PDF a Excel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF a PPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF a TXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF a HTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>Comprimir PDF</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>Imagen a PDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word a PDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel a PDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT a PDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word a Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word a PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word a HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel a Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT a Word</translation>
    </message>
</context>
</TS>
