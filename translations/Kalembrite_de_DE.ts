<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<!-- core:records -->
<context>
    <name>Varnethert</name>
    <message>
        <source>输入或输出路径无效</source>
        <translation>Ungültiger Eingabe- oder Ausgabepfad</translation>
    </message>
</context>
<!-- /core:records -->
<!-- pdf:access -->
<context>
    <name>Varnethert</name>
    <message>
        <source>未知错误</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>不是有效的 PDF，或文件已损坏</source>
        <translation>Keine gültige PDF-Datei oder die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>PDF 已加密，请输入正确密码</source>
        <translation>Die PDF-Datei ist verschlüsselt; bitte das richtige Passwort eingeben</translation>
    </message>
    <message>
        <source>PDF 安全设置不允许打开</source>
        <translation>Die Sicherheitseinstellungen der PDF-Datei erlauben das Öffnen nicht</translation>
    </message>
    <message>
        <source>PDF 页面数据无效</source>
        <translation>Die Seitendaten der PDF-Datei sind ungültig</translation>
    </message>
    <message>
        <source>打开失败（错误码 %1）</source>
        <translation>Öffnen fehlgeschlagen (Fehlercode %1)</translation>
    </message>
    <message>
        <source>内部错误：缺少缓冲区</source>
        <translation>Interner Fehler: Puffer fehlt</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>Datei existiert nicht: %1</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>文件为空或读取失败</source>
        <translation>Die Datei ist leer oder konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>Die PDF-Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>PDF 文件没有页面</source>
        <translation>Die PDF-Datei hat keine Seiten</translation>
    </message>
    <message>
        <source>页码范围无效</source>
        <translation>Ungültiger Seitenbereich</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>Konvertierung abgebrochen</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Konvertierung fehlgeschlagen</translation>
    </message>
</context>
<!-- /pdf:access -->
</TS>
