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
<!-- pdf:access -->
<context>
    <name>Varnethert</name>
    <message>
        <source>未知错误</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>不是有效的 PDF，或文件已损坏</source>
        <translation>Недопустимый PDF или файл повреждён</translation>
    </message>
    <message>
        <source>PDF 已加密，请输入正确密码</source>
        <translation>PDF зашифрован; введите правильный пароль</translation>
    </message>
    <message>
        <source>PDF 安全设置不允许打开</source>
        <translation>Настройки безопасности PDF не позволяют открыть его</translation>
    </message>
    <message>
        <source>PDF 页面数据无效</source>
        <translation>Недопустимые данные страницы PDF</translation>
    </message>
    <message>
        <source>打开失败（错误码 %1）</source>
        <translation>Не удалось открыть (код ошибки %1)</translation>
    </message>
    <message>
        <source>内部错误：缺少缓冲区</source>
        <translation>Внутренняя ошибка: отсутствует буфер</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>Файл не существует: %1</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Не удаётся прочитать файл: %1</translation>
    </message>
    <message>
        <source>文件为空或读取失败</source>
        <translation>Файл пуст или не удалось его прочитать</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>Не удаётся открыть PDF-файл</translation>
    </message>
    <message>
        <source>PDF 文件没有页面</source>
        <translation>В PDF-файле нет страниц</translation>
    </message>
    <message>
        <source>页码范围无效</source>
        <translation>Недопустимый диапазон страниц</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>Преобразование отменено</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Не удалось выполнить преобразование</translation>
    </message>
</context>
<!-- /pdf:access -->
</TS>
