<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<!-- core:records -->
<context>
    <name>Varnethert</name>
    <message>
        <source>输入或输出路径无效</source>
        <translation>Chemin d'entrée ou de sortie non valide</translation>
    </message>
</context>
<!-- /core:records -->
<!-- word:service -->
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>Type de conversion non pris en charge</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Échec de la conversion</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>La conversion intégrée a échoué : %1
La conversion avancée (pdf2docx) a également échoué : %2</translation>
    </message>
</context>
<!-- /word:service -->
</TS>
