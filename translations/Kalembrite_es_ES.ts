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
<!-- pdf:access -->
<context>
    <name>Varnethert</name>
    <message>
        <source>未知错误</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>不是有效的 PDF，或文件已损坏</source>
        <translation>No es un PDF válido o el archivo está dañado</translation>
    </message>
    <message>
        <source>PDF 已加密，请输入正确密码</source>
        <translation>El PDF está cifrado; introduzca la contraseña correcta</translation>
    </message>
    <message>
        <source>PDF 安全设置不允许打开</source>
        <translation>La configuración de seguridad del PDF no permite abrirlo</translation>
    </message>
    <message>
        <source>PDF 页面数据无效</source>
        <translation>Los datos de página del PDF no son válidos</translation>
    </message>
    <message>
        <source>打开失败（错误码 %1）</source>
        <translation>Error al abrir (código de error %1)</translation>
    </message>
    <message>
        <source>内部错误：缺少缓冲区</source>
        <translation>Error interno: falta el búfer</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>El archivo no existe: %1</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>文件为空或读取失败</source>
        <translation>El archivo está vacío o no se pudo leer</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>No se puede abrir el archivo PDF</translation>
    </message>
    <message>
        <source>PDF 文件没有页面</source>
        <translation>El archivo PDF no tiene páginas</translation>
    </message>
    <message>
        <source>页码范围无效</source>
        <translation>Intervalo de páginas no válido</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>Conversión cancelada</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>La conversión ha fallado</translation>
    </message>
</context>
<!-- /pdf:access -->
</TS>
