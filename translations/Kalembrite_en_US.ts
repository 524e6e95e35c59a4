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
<!-- pdf:access -->
<context>
    <name>Varnethert</name>
    <message>
        <source>未知错误</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Cannot read the file</translation>
    </message>
    <message>
        <source>不是有效的 PDF，或文件已损坏</source>
        <translation>Not a valid PDF, or the file is damaged</translation>
    </message>
    <message>
        <source>PDF 已加密，请输入正确密码</source>
        <translation>The PDF is encrypted; please enter the correct password</translation>
    </message>
    <message>
        <source>PDF 安全设置不允许打开</source>
        <translation>The PDF's security settings do not allow opening it</translation>
    </message>
    <message>
        <source>PDF 页面数据无效</source>
        <translation>The PDF page data is invalid</translation>
    </message>
    <message>
        <source>打开失败（错误码 %1）</source>
        <translation>Opening failed (error code %1)</translation>
    </message>
    <message>
        <source>内部错误：缺少缓冲区</source>
        <translation>Internal error: buffer missing</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>File does not exist: %1</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Cannot read the file: %1</translation>
    </message>
    <message>
        <source>文件为空或读取失败</source>
        <translation>The file is empty or could not be read</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>Cannot open the PDF file</translation>
    </message>
    <message>
        <source>PDF 文件没有页面</source>
        <translation>The PDF file has no pages</translation>
    </message>
    <message>
        <source>页码范围无效</source>
        <translation>Invalid page range</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>Conversion cancelled</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Conversion failed</translation>
    </message>
</context>
<!-- /pdf:access -->
</TS>
