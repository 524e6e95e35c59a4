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
<!-- core:ocr-unavailable -->
<context>
    <name>Varnethert</name>
    <message>
        <source>此版本尚未提供文字识别（OCR）功能</source>
        <translation>Die Texterkennung (OCR) ist in dieser Version noch nicht verfügbar</translation>
    </message>
</context>
<!-- /core:ocr-unavailable -->
</TS>
