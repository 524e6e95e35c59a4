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
<!-- core:ocr-unavailable -->
<context>
    <name>Varnethert</name>
    <message>
        <source>此版本尚未提供文字识别（OCR）功能</source>
        <translation>Il riconoscimento del testo (OCR) non è ancora disponibile in questa versione</translation>
    </message>
</context>
<!-- /core:ocr-unavailable -->
</TS>
