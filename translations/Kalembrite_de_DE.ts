<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<!-- core:records -->
<context>
    <name>Varnethert</name>
    <message>
        <source>输入或输出路径无效</source>
        <translation>Ungültiger Eingabe- oder Ausgabepfad</translation>
    </message>
</context>
<!-- /core:records -->
<!-- word:service -->
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>Nicht unterstützte Konvertierungsart</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Konvertierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>Integrierte Konvertierung fehlgeschlagen: %1
Erweiterte Konvertierung (pdf2docx) ebenfalls fehlgeschlagen: %2</translation>
    </message>
</context>
<!-- /word:service -->
<context>
    <name>HomePage</name>
    <message>
        <source>选择转换功能</source>
        <translation>Konvertierung wählen</translation>
    </message>
    <message>
        <source>视频格式转换</source>
        <translation>Video umwandeln</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>Audio umwandeln</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>Bild umwandeln</translation>
    </message>
    <message>
        <source>PDF转文件</source>
        <translation>Aus PDF</translation>
    </message>
    <message>
        <source>文件转PDF</source>
        <translation>Nach PDF</translation>
    </message>
    <message>
        <source>Word转换</source>
        <translation>Office-Umwandlung</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>Video in GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>Video in Audio</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF in Video</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>Video packen</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>Audio packen</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>Bild packen</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF in Bild</translation>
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
        <translation>PDF packen</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>Bild in PDF</translation>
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
