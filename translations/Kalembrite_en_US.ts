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
<!-- core:ocr-unavailable -->
<context>
    <name>Varnethert</name>
    <message>
        <source>此版本尚未提供文字识别（OCR）功能</source>
        <translation>Text recognition (OCR) is not available in this version</translation>
    </message>
</context>
<!-- /core:ocr-unavailable -->
</TS>
