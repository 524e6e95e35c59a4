<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<!-- core:records -->
<context>
    <name>Varnethert</name>
    <message>
        <source>输入或输出路径无效</source>
        <translation>輸入或輸出路徑無效</translation>
    </message>
</context>
<!-- /core:records -->
<!-- pdf:access -->
<context>
    <name>Varnethert</name>
    <message>
        <source>未知错误</source>
        <translation>未知錯誤</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>無法讀取檔案</translation>
    </message>
    <message>
        <source>不是有效的 PDF，或文件已损坏</source>
        <translation>不是有效的 PDF，或檔案已損毀</translation>
    </message>
    <message>
        <source>PDF 已加密，请输入正确密码</source>
        <translation>PDF 已加密，請輸入正確密碼</translation>
    </message>
    <message>
        <source>PDF 安全设置不允许打开</source>
        <translation>PDF 安全性設定不允許開啟</translation>
    </message>
    <message>
        <source>PDF 页面数据无效</source>
        <translation>PDF 頁面資料無效</translation>
    </message>
    <message>
        <source>打开失败（错误码 %1）</source>
        <translation>開啟失敗（錯誤碼 %1）</translation>
    </message>
    <message>
        <source>内部错误：缺少缓冲区</source>
        <translation>內部錯誤：缺少緩衝區</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>檔案不存在：%1</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>無法讀取檔案：%1</translation>
    </message>
    <message>
        <source>文件为空或读取失败</source>
        <translation>檔案為空或讀取失敗</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>無法開啟 PDF 檔案</translation>
    </message>
    <message>
        <source>PDF 文件没有页面</source>
        <translation>PDF 檔案沒有頁面</translation>
    </message>
    <message>
        <source>页码范围无效</source>
        <translation>頁碼範圍無效</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>轉換已取消</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>轉換失敗</translation>
    </message>
</context>
<!-- /pdf:access -->
</TS>
