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
</TS>
