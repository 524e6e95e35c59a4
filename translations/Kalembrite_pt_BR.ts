<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="zh_CN">
<!-- core:records -->
<context>
    <name>Varnethert</name>
    <message>
        <source>输入或输出路径无效</source>
        <translation>Caminho de entrada ou de saída inválido</translation>
    </message>
</context>
<!-- /core:records -->
<!-- word:service -->
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>Tipo de conversão não suportado</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Falha na conversão</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>A conversão integrada falhou: %1
A conversão avançada (pdf2docx) também falhou: %2</translation>
    </message>
</context>
<!-- /word:service -->
</TS>
