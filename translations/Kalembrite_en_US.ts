<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<!-- core:records -->
<context>
    <name>Varnethert</name>
    <message>
        <source>输入或输出路径无效</source>
        <translation>Invalid input or output path</translation>
    </message>
</context>
<!-- /core:records -->
<!-- word:service -->
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>Unsupported conversion type</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Conversion failed</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>Built-in conversion failed: %1
Enhanced conversion (pdf2docx) also failed: %2</translation>
    </message>
</context>
<!-- /word:service -->
<context>
    <name>HomePage</name>
    <message>
        <source>选择转换功能</source>
        <translation>Choose a conversion</translation>
    </message>
    <message>
        <source>视频格式转换</source>
        <translation>Convert video</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>Convert audio</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>Convert image</translation>
    </message>
    <message>
        <source>PDF转文件</source>
        <translation>From PDF</translation>
    </message>
    <message>
        <source>文件转PDF</source>
        <translation>To PDF</translation>
    </message>
    <message>
        <source>Word转换</source>
        <translation>Office conversion</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>Video to GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>Video to audio</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF to video</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>Compress video</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>Compress audio</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>Compress image</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF to image</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF to Word</translation>
    </message>
    <message>
        <source>PDF转Excel</source>
        <translation>PDF to Excel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF to PPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF to TXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF to HTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>Compress PDF</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>Image to PDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word to PDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel to PDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT to PDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word to Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word to PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word to HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel to Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT to Word</translation>
    </message>
</context>
</TS>
