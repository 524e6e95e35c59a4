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
<context>
    <name>HomePage</name>
    <message>
        <source>选择转换功能</source>
        <translation>Выберите преобразование</translation>
    </message>
    <message>
        <source>视频格式转换</source>
        <translation>Формат видео</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>Формат аудио</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>Формат картинок</translation>
    </message>
    <message>
        <source>PDF转文件</source>
        <translation>Из PDF</translation>
    </message>
    <message>
        <source>文件转PDF</source>
        <translation>В PDF</translation>
    </message>
    <message>
        <source>Word转换</source>
        <translation>Офис-форматы</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>Видео в GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>Видео в аудио</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF в видео</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>Сжать видео</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>Сжать аудио</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>Сжать картинку</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF в картинки</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF в Word</translation>
    </message>
    <message>
        <source>PDF转Excel</source>
        <translation>PDF в Excel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF в PPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF в TXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF в HTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>Сжать PDF</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>Картинки в PDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word в PDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel в PDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT в PDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word в Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word в PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word в HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel в Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT в Word</translation>
    </message>
</context>
</TS>
