<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<!-- core:records -->
<context>
    <name>Varnethert</name>
    <message>
        <source>输入或输出路径无效</source>
        <translation>Недопустимый путь ввода или вывода</translation>
    </message>
</context>
<!-- /core:records -->
<!-- word:service -->
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>Неподдерживаемый тип преобразования</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Ошибка преобразования</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>Встроенное преобразование не удалось: %1
Расширенное преобразование (pdf2docx) также не удалось: %2</translation>
    </message>
</context>
<!-- /word:service -->
</TS>
