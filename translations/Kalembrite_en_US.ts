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
</TS>
