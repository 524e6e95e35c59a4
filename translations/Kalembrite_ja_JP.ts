<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<!-- core:records -->
<context>
    <name>Varnethert</name>
    <message>
        <source>输入或输出路径无效</source>
        <translation>入力または出力のパスが無効です</translation>
    </message>
</context>
<!-- /core:records -->
<!-- pdf:access -->
<context>
    <name>Varnethert</name>
    <message>
        <source>未知错误</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>不是有效的 PDF，或文件已损坏</source>
        <translation>有効な PDF ではないか、ファイルが破損しています</translation>
    </message>
    <message>
        <source>PDF 已加密，请输入正确密码</source>
        <translation>PDF は暗号化されています。正しいパスワードを入力してください</translation>
    </message>
    <message>
        <source>PDF 安全设置不允许打开</source>
        <translation>PDF のセキュリティ設定により開けません</translation>
    </message>
    <message>
        <source>PDF 页面数据无效</source>
        <translation>PDF のページデータが無効です</translation>
    </message>
    <message>
        <source>打开失败（错误码 %1）</source>
        <translation>開けませんでした（エラーコード %1）</translation>
    </message>
    <message>
        <source>内部错误：缺少缓冲区</source>
        <translation>内部エラー：バッファがありません</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>ファイルが存在しません：%1</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>ファイルを読み込めません：%1</translation>
    </message>
    <message>
        <source>文件为空或读取失败</source>
        <translation>ファイルが空か、読み込みに失敗しました</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>PDF ファイルを開けません</translation>
    </message>
    <message>
        <source>PDF 文件没有页面</source>
        <translation>PDF ファイルにページがありません</translation>
    </message>
    <message>
        <source>页码范围无效</source>
        <translation>ページ範囲が無効です</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>変換はキャンセルされました</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>変換に失敗しました</translation>
    </message>
</context>
<!-- /pdf:access -->
</TS>
