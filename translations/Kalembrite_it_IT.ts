<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<!-- core:records -->
<context>
    <name>Varnethert</name>
    <message>
        <source>输入或输出路径无效</source>
        <translation>Percorso di input o di output non valido</translation>
    </message>
</context>
<!-- /core:records -->
<!-- word:service -->
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>Tipo di conversione non supportato</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Conversione non riuscita</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>Conversione integrata non riuscita: %1
Anche la conversione avanzata (pdf2docx) non è riuscita: %2</translation>
    </message>
</context>
<!-- /word:service -->
<context>
    <name>HomePage</name>
    <message>
        <source>选择转换功能</source>
        <translation>Scegli una conversione</translation>
    </message>
    <message>
        <source>视频格式转换</source>
        <translation>Converti video</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>Converti audio</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>Converti immagine</translation>
    </message>
    <message>
        <source>PDF转文件</source>
        <translation>Da PDF</translation>
    </message>
    <message>
        <source>文件转PDF</source>
        <translation>In PDF</translation>
    </message>
    <message>
        <source>Word转换</source>
        <translation>Conversione Office</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>Video in GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>Video in audio</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF in video</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>Comprimi video</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>Comprimi audio</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>Comprimi immagine</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF in immagine</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF in Word</translation>
    </message>
    <message>
        <source>PDF转Excel</source>
        <translation>PDF in Excel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF in PPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF in TXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF in HTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>Comprimi PDF</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>Immagine in PDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word in PDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel in PDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT in PDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word in Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word in PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word in HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel in Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT in Word</translation>
    </message>
</context>
</TS>
