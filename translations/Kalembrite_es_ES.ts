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
<!-- core:ocr-unavailable -->
<context>
    <name>Varnethert</name>
    <message>
        <source>此版本尚未提供文字识别（OCR）功能</source>
        <translation>El reconocimiento de texto (OCR) aún no está disponible en esta versión</translation>
    </message>
</context>
<!-- /core:ocr-unavailable -->
</TS>
