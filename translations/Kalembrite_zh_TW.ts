<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>ConvErrors</name>
    <message>
        <source>输入文件不存在: </source>
        <translation>輸入檔案不存在: </translation>
    </message>
    <message>
        <source>无法解析 DOCX 文件</source>
        <translation>無法解析 DOCX 檔案</translation>
    </message>
    <message>
        <source>无法解析 PPTX 文件</source>
        <translation>無法解析 PPTX 檔案</translation>
    </message>
    <message>
        <source>无法解析 XLSX 文件</source>
        <translation>無法解析 XLSX 檔案</translation>
    </message>
    <message>
        <source>无法生成 PDF 文件</source>
        <translation>無法產生 PDF 檔案</translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation>無法產生 PDF</translation>
    </message>
    <message>
        <source>无法生成 DOCX 文件</source>
        <translation>無法產生 DOCX 檔案</translation>
    </message>
    <message>
        <source>无法生成 XLSX 文件</source>
        <translation>無法產生 XLSX 檔案</translation>
    </message>
    <message>
        <source>无法生成 PPTX 文件</source>
        <translation>無法產生 PPTX 檔案</translation>
    </message>
    <message>
        <source>无法创建输出文件: </source>
        <translation>無法建立輸出檔案: </translation>
    </message>
    <message>
        <source>第 %1 页</source>
        <translation>第 %1 頁</translation>
    </message>
    <message>
        <source>合并图片为PDF的功能尚未提供</source>
        <translation>合併圖片為PDF的功能尚未提供</translation>
    </message>
    <message>
        <source>内置的 Office 转 PDF 引擎尚未提供</source>
        <translation>內建的 Office 轉 PDF 引擎尚未提供</translation>
    </message>
    <message>
        <source>OCR 图片不存在</source>
        <translation>OCR 圖片不存在</translation>
    </message>
    <message>
        <source>无法向 PaddleOCR 进程发送请求</source>
        <translation>無法向 PaddleOCR 程序傳送請求</translation>
    </message>
    <message>
        <source>PaddleOCR 响应超时，请确认已安装: pip install paddleocr paddlepaddle</source>
        <translation>PaddleOCR 回應逾時，請確認已安裝: pip install paddleocr paddlepaddle</translation>
    </message>
    <message>
        <source>PaddleOCR 返回无效数据</source>
        <translation>PaddleOCR 傳回無效資料</translation>
    </message>
    <message>
        <source>PaddleOCR 识别失败</source>
        <translation>PaddleOCR 辨識失敗</translation>
    </message>
    <message>
        <source>PaddleOCR 环境未就绪</source>
        <translation>PaddleOCR 環境未就緒</translation>
    </message>
    <message>
        <source>无法启动 PaddleOCR 进程: </source>
        <translation>無法啟動 PaddleOCR 程序: </translation>
    </message>
    <message>
        <source>OCR 启动超时。请执行: pip install rapidocr-onnxruntime</source>
        <translation>OCR 啟動逾時。請執行: pip install rapidocr-onnxruntime</translation>
    </message>
    <message>
        <source>PaddleOCR 启动超时。请执行: pip install paddlepaddle paddleocr</source>
        <translation>PaddleOCR 啟動逾時。請執行: pip install paddlepaddle paddleocr</translation>
    </message>
    <message>
        <source>PaddleOCR worker 初始化失败</source>
        <translation>PaddleOCR worker 初始化失敗</translation>
    </message>
    <message>
        <source>OCR 渲染 PDF 页失败</source>
        <translation>OCR 算繪 PDF 頁面失敗</translation>
    </message>
    <message>
        <source>OCR 编码 PNG 失败</source>
        <translation>OCR 編碼 PNG 失敗</translation>
    </message>
    <message>
        <source>无法创建 OCR 临时目录</source>
        <translation>無法建立 OCR 暫存目錄</translation>
    </message>
    <message>
        <source>无法写入 OCR 临时图片</source>
        <translation>無法寫入 OCR 暫存圖片</translation>
    </message>
    <message>
        <source>无效的 PDF 页</source>
        <translation>無效的 PDF 頁面</translation>
    </message>
    <message>
        <source>GIF 文件提交失败</source>
        <translation>GIF 檔案提交失敗</translation>
    </message>
    <message>
        <source>HEIC 图像数据无效</source>
        <translation>HEIC 影像資料無效</translation>
    </message>
    <message>
        <source>HEIC 解码失败: %1</source>
        <translation>HEIC 解碼失敗: %1</translation>
    </message>
    <message>
        <source>ICO 文件提交失败</source>
        <translation>ICO 檔案提交失敗</translation>
    </message>
    <message>
        <source>PDF 压缩失败</source>
        <translation>PDF 壓縮失敗</translation>
    </message>
    <message>
        <source>PDF 文件生成失败</source>
        <translation>PDF 檔案產生失敗</translation>
    </message>
    <message>
        <source>PDF 没有可压缩的页面</source>
        <translation>PDF 沒有可壓縮的頁面</translation>
    </message>
    <message>
        <source>TGA RLE 数据不完整</source>
        <translation>TGA RLE 資料不完整</translation>
    </message>
    <message>
        <source>TGA 头损坏</source>
        <translation>TGA 標頭損壞</translation>
    </message>
    <message>
        <source>TGA 尺寸无效</source>
        <translation>TGA 尺寸無效</translation>
    </message>
    <message>
        <source>TGA 文件过短</source>
        <translation>TGA 檔案過短</translation>
    </message>
    <message>
        <source>TIFF 像素格式设置失败</source>
        <translation>TIFF 像素格式設定失敗</translation>
    </message>
    <message>
        <source>TIFF 帧初始化失败</source>
        <translation>TIFF 影格初始化失敗</translation>
    </message>
    <message>
        <source>TIFF 帧提交失败</source>
        <translation>TIFF 影格提交失敗</translation>
    </message>
    <message>
        <source>TIFF 文件提交失败</source>
        <translation>TIFF 檔案提交失敗</translation>
    </message>
    <message>
        <source>WebP 像素格式设置失败</source>
        <translation>WebP 像素格式設定失敗</translation>
    </message>
    <message>
        <source>WebP 帧初始化失败</source>
        <translation>WebP 影格初始化失敗</translation>
    </message>
    <message>
        <source>WebP 帧提交失败</source>
        <translation>WebP 影格提交失敗</translation>
    </message>
    <message>
        <source>WebP 文件提交失败</source>
        <translation>WebP 檔案提交失敗</translation>
    </message>
    <message>
        <source>不支持的 TGA RLE 格式</source>
        <translation>不支援的 TGA RLE 格式</translation>
    </message>
    <message>
        <source>不支持的 TGA 像素格式</source>
        <translation>不支援的 TGA 像素格式</translation>
    </message>
    <message>
        <source>不支持的 TGA 类型</source>
        <translation>不支援的 TGA 類型</translation>
    </message>
    <message>
        <source>保存 GIF 失败：已尝试 WIC 与 Qt 插件（qgif.dll）。</source>
        <translation>儲存 GIF 失敗：已嘗試 WIC 與 Qt 外掛程式（qgif.dll）。</translation>
    </message>
    <message>
        <source>保存 ICO 失败：已尝试 WIC 与 Qt 插件（qico.dll）。</source>
        <translation>儲存 ICO 失敗：已嘗試 WIC 與 Qt 外掛程式（qico.dll）。</translation>
    </message>
    <message>
        <source>保存 TGA 失败：内置编码与 Qt 插件（qtga.dll）均未成功。</source>
        <translation>儲存 TGA 失敗：內建編碼與 Qt 外掛程式（qtga.dll）均未成功。</translation>
    </message>
    <message>
        <source>保存 TIFF 失败：缺少 Qt TIFF 插件（qtiff.dll）。 Windows 下已尝试 WIC，亦未成功。</source>
        <translation>儲存 TIFF 失敗：缺少 Qt TIFF 外掛程式（qtiff.dll）。 Windows 下已嘗試 WIC，亦未成功。</translation>
    </message>
    <message>
        <source>保存 WebP 失败：缺少 Qt WebP 插件（qwebp.dll）。 Windows 下已尝试 WIC，亦未成功（需 Windows 10 1809+）。</source>
        <translation>儲存 WebP 失敗：缺少 Qt WebP 外掛程式（qwebp.dll）。 Windows 下已嘗試 WIC，亦未成功（需 Windows 10 1809+）。</translation>
    </message>
    <message>
        <source>保存图片失败: </source>
        <translation>儲存圖片失敗: </translation>
    </message>
    <message>
        <source>像素格式设置失败</source>
        <translation>像素格式設定失敗</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <source>写入 TGA 失败</source>
        <translation>寫入 TGA 失敗</translation>
    </message>
    <message>
        <source>写入 TIFF 像素失败</source>
        <translation>寫入 TIFF 像素失敗</translation>
    </message>
    <message>
        <source>写入 WebP 像素失败</source>
        <translation>寫入 WebP 像素失敗</translation>
    </message>
    <message>
        <source>写入像素失败</source>
        <translation>寫入像素失敗</translation>
    </message>
    <message>
        <source>图像为空</source>
        <translation>影像為空</translation>
    </message>
    <message>
        <source>图片尺寸无效</source>
        <translation>圖片尺寸無效</translation>
    </message>
    <message>
        <source>图片无帧数据</source>
        <translation>圖片無影格資料</translation>
    </message>
    <message>
        <source>帧提交失败</source>
        <translation>影格提交失敗</translation>
    </message>
    <message>
        <source>无法创建 GIF 编码器</source>
        <translation>無法建立 GIF 編碼器</translation>
    </message>
    <message>
        <source>无法创建 ICO 编码器</source>
        <translation>無法建立 ICO 編碼器</translation>
    </message>
    <message>
        <source>无法创建 PDF 文件</source>
        <translation>無法建立 PDF 檔案</translation>
    </message>
    <message>
        <source>无法创建 TIFF 帧</source>
        <translation>無法建立 TIFF 影格</translation>
    </message>
    <message>
        <source>无法创建 TIFF 编码器</source>
        <translation>無法建立 TIFF 編碼器</translation>
    </message>
    <message>
        <source>无法创建 WebP 帧</source>
        <translation>無法建立 WebP 影格</translation>
    </message>
    <message>
        <source>无法创建 WebP 编码器（需 Windows 10 1809 或更高版本）</source>
        <translation>無法建立 WebP 編碼器（需 Windows 10 1809 或更高版本）</translation>
    </message>
    <message>
        <source>无法创建新的 PDF 页面</source>
        <translation>無法建立新的 PDF 頁面</translation>
    </message>
    <message>
        <source>无法创建编码帧</source>
        <translation>無法建立編碼影格</translation>
    </message>
    <message>
        <source>无法初始化 HEIF 解码器</source>
        <translation>無法初始化 HEIF 解碼器</translation>
    </message>
    <message>
        <source>无法加载 HEIC/HEIF 图片</source>
        <translation>無法載入 HEIC/HEIF 圖片</translation>
    </message>
    <message>
        <source>无法加载 HEIC/HEIF: %1</source>
        <translation>無法載入 HEIC/HEIF: %1</translation>
    </message>
    <message>
        <source>无法加载图片: %1 (%2)</source>
        <translation>無法載入圖片: %1 (%2)</translation>
    </message>
    <message>
        <source>无法加载图片文件: </source>
        <translation>無法載入圖片檔案: </translation>
    </message>
    <message>
        <source>无法加载第 %1 页</source>
        <translation>無法載入第 %1 頁</translation>
    </message>
    <message>
        <source>无法打开 HEIC/HEIF 文件: %1</source>
        <translation>無法開啟 HEIC/HEIF 檔案: %1</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>無法開啟 PDF 檔案</translation>
    </message>
    <message>
        <source>无法打开 TGA 文件</source>
        <translation>無法開啟 TGA 檔案</translation>
    </message>
    <message>
        <source>无法打开输出文件</source>
        <translation>無法開啟輸出檔案</translation>
    </message>
    <message>
        <source>无法构建 QImage</source>
        <translation>無法建構 QImage</translation>
    </message>
    <message>
        <source>无法解码 TGA 像素</source>
        <translation>無法解碼 TGA 像素</translation>
    </message>
    <message>
        <source>无法读取 HEIC 主图像: %1</source>
        <translation>無法讀取 HEIC 主影像: %1</translation>
    </message>
    <message>
        <source>无法读取图片帧</source>
        <translation>無法讀取圖片影格</translation>
    </message>
    <message>
        <source>没有可转换的图片</source>
        <translation>沒有可轉換的圖片</translation>
    </message>
    <message>
        <source>渲染第 %1 页失败</source>
        <translation>轉譯第 %1 頁失敗</translation>
    </message>
    <message>
        <source>用户已取消</source>
        <translation>使用者已取消</translation>
    </message>
    <message>
        <source>编码帧初始化失败</source>
        <translation>編碼影格初始化失敗</translation>
    </message>
    <message>
        <source>WebM 需要 VP8/VP9 编码器（libvpx），当前 FFmpeg 未包含 libvpx。</source>
        <translation>WebM 需要 VP8/VP9 編碼器（libvpx），目前的 FFmpeg 未包含 libvpx。</translation>
    </message>
    <message>
        <source>ffmpeg 未生成有效输出文件</source>
        <translation>ffmpeg 未產生有效的輸出檔案</translation>
    </message>
    <message>
        <source>ffmpeg 转换失败: </source>
        <translation>ffmpeg 轉換失敗: </translation>
    </message>
    <message>
        <source>ffmpeg 长时间没有进展，已终止</source>
        <translation>ffmpeg 長時間沒有進展，已終止</translation>
    </message>
    <message>
        <source>外部 ffmpeg 回退：带视频的任务请使用 WebM，或确保内置 FFmpeg 编码器可用。</source>
        <translation>外部 ffmpeg 備援：含影片的工作請使用 WebM，或確保內建 FFmpeg 編碼器可用。</translation>
    </message>
    <message>
        <source>找不到GIF编码器</source>
        <translation>找不到 GIF 編碼器</translation>
    </message>
    <message>
        <source>找不到视频流</source>
        <translation>找不到影片串流</translation>
    </message>
    <message>
        <source>找不到视频编码器</source>
        <translation>找不到影片編碼器</translation>
    </message>
    <message>
        <source>找不到视频解码器</source>
        <translation>找不到影片解碼器</translation>
    </message>
    <message>
        <source>找不到音频流</source>
        <translation>找不到音訊串流</translation>
    </message>
    <message>
        <source>找不到音频编码器</source>
        <translation>找不到音訊編碼器</translation>
    </message>
    <message>
        <source>找不到音频解码器</source>
        <translation>找不到音訊解碼器</translation>
    </message>
    <message>
        <source>无法写入文件头: </source>
        <translation>無法寫入檔案標頭: </translation>
    </message>
    <message>
        <source>无法创建GIF输出上下文: </source>
        <translation>無法建立 GIF 輸出內容: </translation>
    </message>
    <message>
        <source>无法创建图像缩放上下文</source>
        <translation>無法建立影像縮放內容</translation>
    </message>
    <message>
        <source>无法创建视频缩放上下文</source>
        <translation>無法建立影片縮放內容</translation>
    </message>
    <message>
        <source>无法创建输出上下文: </source>
        <translation>無法建立輸出內容: </translation>
    </message>
    <message>
        <source>无法创建音频 FIFO</source>
        <translation>無法建立音訊 FIFO</translation>
    </message>
    <message>
        <source>无法初始化音频重采样</source>
        <translation>無法初始化音訊重新取樣</translation>
    </message>
    <message>
        <source>无法启动 ffmpeg: </source>
        <translation>無法啟動 ffmpeg: </translation>
    </message>
    <message>
        <source>无法打开 libvpx 编码器: </source>
        <translation>無法開啟 libvpx 編碼器: </translation>
    </message>
    <message>
        <source>无法打开GIF编码器: </source>
        <translation>無法開啟 GIF 編碼器: </translation>
    </message>
    <message>
        <source>无法打开视频编码器: </source>
        <translation>無法開啟影片編碼器: </translation>
    </message>
    <message>
        <source>无法打开视频解码器: </source>
        <translation>無法開啟影片解碼器: </translation>
    </message>
    <message>
        <source>无法打开输入文件: </source>
        <translation>無法開啟輸入檔案: </translation>
    </message>
    <message>
        <source>无法打开输出文件: </source>
        <translation>無法開啟輸出檔案: </translation>
    </message>
    <message>
        <source>无法打开音频编码器: </source>
        <translation>無法開啟音訊編碼器: </translation>
    </message>
    <message>
        <source>无法打开音频解码器: </source>
        <translation>無法開啟音訊解碼器: </translation>
    </message>
    <message>
        <source>无法获取流信息: </source>
        <translation>無法取得串流資訊: </translation>
    </message>
    <message>
        <source>无法覆盖已有输出文件，请关闭占用该文件的程序后重试</source>
        <translation>無法覆寫既有的輸出檔案，請關閉佔用該檔案的程式後重試</translation>
    </message>
    <message>
        <source>未找到 ffmpeg.exe。</source>
        <translation>找不到 ffmpeg.exe。</translation>
    </message>
    <message>
        <source>未指定有效的音视频转换参数</source>
        <translation>未指定有效的影音轉換參數</translation>
    </message>
    <message>
        <source>视频中没有可写入 GIF 的画面</source>
        <translation>影片中沒有可寫入 GIF 的畫面</translation>
    </message>
    <message>
        <source>视频画面尺寸无效</source>
        <translation>影片畫面尺寸無效</translation>
    </message>
    <message>
        <source>请使用包含 libvpx 的 FFmpeg 版本。</source>
        <translation>請使用包含 libvpx 的 FFmpeg 版本。</translation>
    </message>
    <message>
        <source>请将完整版 ffmpeg 放到程序目录或其 tools 子目录，或加入系统 PATH。</source>
        <translation>請將完整版 ffmpeg 放到程式目錄或其 tools 子目錄，或加入系統 PATH。</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>轉換已取消</translation>
    </message>
    <message>
        <source>输出文件无效或为空</source>
        <translation>輸出檔案無效或為空</translation>
    </message>
    <message>
        <source>（MP3 需要包含 libmp3lame 的 FFmpeg，或在程序旁放置 ffmpeg 程序）</source>
        <translation>（MP3 需要包含 libmp3lame 的 FFmpeg，或在程式旁放置 ffmpeg 程式）</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>磁碟空間不足</translation>
    </message>
    <message>
        <source>文件超过目标磁盘允许的大小</source>
        <translation>檔案超過目標磁碟允許的大小</translation>
    </message>
    <message>
        <source>输出文件夹是只读的</source>
        <translation>輸出資料夾是唯讀的</translation>
    </message>
    <message>
        <source>没有写入输出文件夹的权限</source>
        <translation>沒有寫入輸出資料夾的權限</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>檔案名稱過長</translation>
    </message>
    <message>
        <source>输出位置已有同名文件夹</source>
        <translation>輸出位置已有同名資料夾</translation>
    </message>
    <message>
        <source>输出文件夹不存在</source>
        <translation>輸出資料夾不存在</translation>
    </message>
    <message>
        <source>无法写入输出文件：%1</source>
        <translation>無法寫入輸出檔案：%1</translation>
    </message>
    <message>
        <source>输出中没有任何视频帧：输入的视频数据无法解码</source>
        <translation>輸出中沒有任何視訊影格：輸入的視訊資料無法解碼</translation>
    </message>
    <message>
        <source>输出中没有任何音频采样：输入的音频数据无法解码</source>
        <translation>輸出中沒有任何音訊取樣：輸入的音訊資料無法解碼</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>檔案不完整或已損壞</translation>
    </message>
    <message>
        <source>文件不完整或已损坏：%1</source>
        <translation>檔案不完整或已損壞：%1</translation>
    </message>
    <message>
        <source>内置引擎未能绘制文档中的任何文字或图片</source>
        <translation>內建引擎未能繪製文件中的任何文字或圖片</translation>
    </message>
    <message>
        <source>文件为空（0 字节）：%1</source>
        <translation>檔案為空（0 位元組）：%1</translation>
    </message>
    <message>
        <source>TGA 调色板无效</source>
        <translation>TGA 調色盤無效</translation>
    </message>
    <message>
        <source>图片过大（%1 × %2 像素），超出可处理的范围</source>
        <translation>圖片過大（%1 × %2 像素），超出可處理的範圍</translation>
    </message>
    <message>
        <source>不是可识别的图片格式，或是本程序不支持的图片变体</source>
        <translation>不是可辨識的圖片格式，或是本程式不支援的圖片變體</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>無法讀取檔案</translation>
    </message>
    <message>
        <source>图片数据已损坏或不完整</source>
        <translation>圖片資料已損毀或不完整</translation>
    </message>
    <message>
        <source>无符号整数</source>
        <translation>無號整數</translation>
    </message>
    <message>
        <source>有符号整数</source>
        <translation>有號整數</translation>
    </message>
    <message>
        <source>浮点数</source>
        <translation>浮點數</translation>
    </message>
    <message>
        <source>复数或未知类型</source>
        <translation>複數或未知類型</translation>
    </message>
    <message>
        <source>无压缩</source>
        <translation>無壓縮</translation>
    </message>
    <message>
        <source>不支持的 TIFF 变体：每像素 %1 个样本，每个样本 %2 位（%3），压缩方式 %4</source>
        <translation>不支援的 TIFF 變體：每像素 %1 個樣本，每個樣本 %2 位元（%3），壓縮方式 %4</translation>
    </message>
    <message>
        <source>部分内容未能绘制（WMF/EMF 图片、图表或绘图）</source>
        <translation>部分內容未能繪製（WMF/EMF 圖片、圖表或繪圖）</translation>
    </message>
    <message>
        <source>工作簿过大：单元格或文字超出可转换的上限</source>
        <translation>活頁簿過大：儲存格或文字超出可轉換的上限</translation>
    </message>
    <message>
        <source>不支持播放列表或文件列表作为输入</source>
        <translation>不支援以播放清單或檔案清單作為輸入</translation>
    </message>
    <message>
        <source>画面过大（%1 × %2 像素），超出可转换的上限</source>
        <translation>畫面過大（%1 × %2 像素），超出可轉換的上限</translation>
    </message>
    <message>
        <source>未找到 ffmpeg 程序。</source>
        <translation>找不到 ffmpeg 程式。</translation>
    </message>
    <message>
        <source>请安装 ffmpeg（Debian：apt install ffmpeg），或将它放到程序目录或其 tools 子目录中。</source>
        <translation>請安裝 ffmpeg（Debian：apt install ffmpeg），或將它放到程式目錄或其 tools 子目錄中。</translation>
    </message>
</context>
<context>
    <name>ConvertPage</name>
    <message>
        <source>视频格式转换</source>
        <translation>影片格式轉換</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>影片轉GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>影片轉音訊</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF轉影片</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>影片壓縮</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>音訊格式轉換</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>音訊壓縮</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>圖片格式轉換</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>圖片壓縮</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF轉圖片</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF轉Word</translation>
    </message>
    <message>
        <source>PDF转 Excel</source>
        <translation>PDF轉 Excel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF轉PPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF轉TXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF轉HTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>PDF壓縮</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>圖片轉PDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word轉PDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel轉PDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT轉PDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word轉Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word轉PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word轉HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel轉Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT轉Word</translation>
    </message>
    <message>
        <source>格式转换</source>
        <translation>格式轉換</translation>
    </message>
    <message>
        <source>所有视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;MP4 文件 (*.mp4);;AVI 文件 (*.avi);;MKV 文件 (*.mkv);;MOV 文件 (*.mov);;WMV 文件 (*.wmv);;FLV 文件 (*.flv);;WebM 文件 (*.webm);;GIF 文件 (*.gif);;</source>
        <translation>所有影片檔案 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;MP4 檔案 (*.mp4);;AVI 檔案 (*.avi);;MKV 檔案 (*.mkv);;MOV 檔案 (*.mov);;WMV 檔案 (*.wmv);;FLV 檔案 (*.flv);;WebM 檔案 (*.webm);;GIF 檔案 (*.gif);;</translation>
    </message>
    <message>
        <source>所有音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;MP3 文件 (*.mp3);;AAC 文件 (*.aac);;WAV 文件 (*.wav);;FLAC 文件 (*.flac);;OGG 文件 (*.ogg);;WMA 文件 (*.wma);;M4A 文件 (*.m4a);;</source>
        <translation>所有音訊檔案 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;MP3 檔案 (*.mp3);;AAC 檔案 (*.aac);;WAV 檔案 (*.wav);;FLAC 檔案 (*.flac);;OGG 檔案 (*.ogg);;WMA 檔案 (*.wma);;M4A 檔案 (*.m4a);;</translation>
    </message>
    <message>
        <source>所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;WebP 文件 (*.webp);;GIF 文件 (*.gif);;HEIC 文件 (*.heic *.heif);;ICO 文件 (*.ico);;</source>
        <translation>所有圖片檔案 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;JPEG 檔案 (*.jpg *.jpeg);;PNG 檔案 (*.png);;BMP 檔案 (*.bmp);;TIFF 檔案 (*.tif *.tiff);;WebP 檔案 (*.webp);;GIF 檔案 (*.gif);;HEIC 檔案 (*.heic *.heif);;ICO 檔案 (*.ico);;</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf);;</source>
        <translation>PDF 檔案 (*.pdf);;</translation>
    </message>
    <message>
        <source>所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;HEIC 文件 (*.heic *.heif);;</source>
        <translation>所有圖片檔案 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;JPEG 檔案 (*.jpg *.jpeg);;PNG 檔案 (*.png);;BMP 檔案 (*.bmp);;TIFF 檔案 (*.tif *.tiff);;HEIC 檔案 (*.heic *.heif);;</translation>
    </message>
    <message>
        <source>Excel 文件 (*.xlsx);;</source>
        <translation>Excel 檔案 (*.xlsx);;</translation>
    </message>
    <message>
        <source>PowerPoint 文件 (*.pptx);;</source>
        <translation>PowerPoint 檔案 (*.pptx);;</translation>
    </message>
    <message>
        <source>Word 文件 (*.docx);;</source>
        <translation>Word 檔案 (*.docx);;</translation>
    </message>
    <message>
        <source>所有支持的文件 (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;文档文件 (*.pdf *.docx *.xlsx *.pptx);;图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;</source>
        <translation>所有支援的檔案 (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;文件檔案 (*.pdf *.docx *.xlsx *.pptx);;圖片檔案 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;影片檔案 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;音訊檔案 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>返回主界面</source>
        <translation>返回主畫面</translation>
    </message>
    <message>
        <source>拖放文件到此处</source>
        <translation>將檔案拖放到此處</translation>
    </message>
    <message>
        <source>或点击「添加文件」</source>
        <translation>或點擊「新增檔案」</translation>
    </message>
    <message>
        <source>导出格式</source>
        <translation>匯出格式</translation>
    </message>
    <message>
        <source>输出质量</source>
        <translation>輸出品質</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>原圖</translation>
    </message>
    <message>
        <source>高清</source>
        <translation>高畫質</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>拼接成一张图片</source>
        <translation>拼接成一張圖片</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>DPI修改</source>
        <translation>DPI修改</translation>
    </message>
    <message>
        <source>不调整</source>
        <translation>不調整</translation>
    </message>
    <message>
        <source>输出宽度</source>
        <translation>輸出寬度</translation>
    </message>
    <message>
        <source>原始尺寸</source>
        <translation>原始尺寸</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>影格率</translation>
    </message>
    <message>
        <source>质量</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>OCR识别(PaddleOCR)</source>
        <translation>OCR辨識(PaddleOCR)</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>中英混合</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>文字优先</source>
        <translation>文字優先</translation>
    </message>
    <message>
        <source>版式优先</source>
        <translation>版面優先</translation>
    </message>
    <message>
        <source>PDF密码</source>
        <translation>PDF密碼</translation>
    </message>
    <message>
        <source>加密PDF可选</source>
        <translation>加密PDF可選</translation>
    </message>
    <message>
        <source>页码</source>
        <translation>頁碼</translation>
    </message>
    <message>
        <source>起</source>
        <translation>起</translation>
    </message>
    <message>
        <source>止</source>
        <translation>止</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>輸出目錄</translation>
    </message>
    <message>
        <source>默认与源文件相同目录</source>
        <translation>預設與來源檔案相同目錄</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>選擇輸出目錄</translation>
    </message>
    <message>
        <source>合并为一个PDF</source>
        <translation>合併為一個PDF</translation>
    </message>
    <message>
        <source>压缩质量</source>
        <translation>壓縮品質</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>時長</translation>
    </message>
    <message>
        <source>比特率</source>
        <translation>位元率</translation>
    </message>
    <message>
        <source>页数</source>
        <translation>頁數</translation>
    </message>
    <message>
        <source>用于扫描件/图片型 PDF。需 Python 3.9+。
若 exe 旁 models\ocr 已有 det.onnx / rec.onnx / ppocr_keys_v1.txt</source>
        <translation>用於掃描件/圖片型 PDF。需 Python 3.9+。
若 exe 旁 models\ocr 已有 det.onnx / rec.onnx / ppocr_keys_v1.txt</translation>
    </message>
    <message>
        <source>：
  pip install rapidocr-onnxruntime
否则使用 PaddleOCR：
  pip install paddlepaddle paddleocr</source>
        <translation>：
  pip install rapidocr-onnxruntime
否則使用 PaddleOCR：
  pip install paddlepaddle paddleocr</translation>
    </message>
    <message>
        <source>停止转换</source>
        <translation>停止轉換</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>開始轉換</translation>
    </message>
    <message>
        <source>支持格式：%1</source>
        <translation>支援格式：%1</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>当前转换类型没有可识别的输入格式</source>
        <translation>目前轉換類型沒有可辨識的輸入格式</translation>
    </message>
    <message>
        <source> 等</source>
        <translation>等</translation>
    </message>
    <message>
        <source>在文件夹 &quot;%1&quot; 中未找到支持的文件。

当前支持的格式: %2</source>
        <translation>在資料夾 &quot;%1&quot; 中未找到支援的檔案。

目前支援的格式: %2</translation>
    </message>
    <message>
        <source>没有可添加的文件。请确认文件类型与当前转换功能匹配。</source>
        <translation>沒有可新增的檔案。請確認檔案類型與目前轉換功能相符。</translation>
    </message>
    <message>
        <source>打开原始文件</source>
        <translation>開啟原始檔案</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>開啟輸出目錄</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>檔案不存在：%1</translation>
    </message>
    <message>
        <source>目录不存在：%1</source>
        <translation>目錄不存在：%1</translation>
    </message>
    <message>
        <source>请先添加要转换的文件</source>
        <translation>請先新增要轉換的檔案</translation>
    </message>
    <message>
        <source>OCR 不可用</source>
        <translation>OCR 無法使用</translation>
    </message>
    <message>
        <source>%1

请安装依赖后重试：
pip install -r ocr/requirements.txt
（需已安装 Python 3.9+）</source>
        <translation>%1

請安裝相依套件後重試：
pip install -r ocr/requirements.txt
（需已安裝 Python 3.9+）</translation>
    </message>
    <message>
        <source>请先勾选列表中要转换的文件（或添加新文件）</source>
        <translation>請先勾選清單中要轉換的檔案（或新增檔案）</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>未知錯誤</translation>
    </message>
    <message>
        <source>✓ 完成</source>
        <translation>✓ 完成</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>正在停止...</source>
        <translation>正在停止...</translation>
    </message>
    <message>
        <source>转换已停止。
成功: %1 个
失败: %2 个</source>
        <translation>轉換已停止。
成功: %1 個
失敗: %2 個</translation>
    </message>
    <message>
        <source>转换完成。
成功: %1 个
失败: %2 个</source>
        <translation>轉換完成。
成功: %1 個
失敗: %2 個</translation>
    </message>
    <message>
        <source>转换结果</source>
        <translation>轉換結果</translation>
    </message>
    <message>
        <source>⚠ 完成</source>
        <translation>⚠ 完成</translation>
    </message>
    <message>
        <source>已跳过 %1 个文件（%2）：“%3”不支持此类文件</source>
        <translation>已略過 %1 個檔案（%2）：「%3」不支援此類檔案</translation>
    </message>
    <message>
        <source>已跳过 %1：“%2”不支持此类文件</source>
        <translation>已略過 %1：「%2」不支援此類檔案</translation>
    </message>
    <message>
        <source>默认输出到：%1</source>
        <translation>預設輸出到：%1</translation>
    </message>
    <message>
        <source>清除所选目录</source>
        <translation>清除所選目錄</translation>
    </message>
    <message>
        <source>OCR识别(Tesseract)</source>
        <translation>OCR辨識(Tesseract)</translation>
    </message>
    <message>
        <source>用于扫描件/图片型 PDF。需要 python3 与 tesseract 及其语言包
（Debian：tesseract-ocr、tesseract-ocr-chi-sim、tesseract-ocr-chi-tra、tesseract-ocr-jpn、tesseract-ocr-kor）</source>
        <translation>用於掃描件/圖片型 PDF。需要 python3 與 tesseract 及其語言套件
（Debian：tesseract-ocr、tesseract-ocr-chi-sim、tesseract-ocr-chi-tra、tesseract-ocr-jpn、tesseract-ocr-kor）</translation>
    </message>
    <message>
        <source>%1

请安装依赖后重试：
python3，以及 tesseract 与所需语言包
（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）</source>
        <translation>%1

請安裝相依套件後重試：
python3，以及 tesseract 與所需語言套件
（Debian：apt install tesseract-ocr tesseract-ocr-chi-tra）</translation>
    </message>
    <message>
        <source>转换失败：%1</source>
        <translation>轉換失敗：%1</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>选择转换功能</source>
        <translation>選擇轉換功能</translation>
    </message>
    <message>
        <source>视频格式转换</source>
        <translation>影片格式轉換</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>音訊格式轉換</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>圖片格式轉換</translation>
    </message>
    <message>
        <source>PDF转文件</source>
        <translation>PDF轉檔案</translation>
    </message>
    <message>
        <source>文件转PDF</source>
        <translation>檔案轉PDF</translation>
    </message>
    <message>
        <source>Word转换</source>
        <translation>Word轉換</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>影片轉GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>影片轉音訊</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF轉影片</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>影片壓縮</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>音訊壓縮</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>圖片壓縮</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF轉圖片</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF轉Word</translation>
    </message>
    <message>
        <source>PDF转Excel</source>
        <translation>PDF轉Excel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF轉PPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF轉TXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF轉HTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>PDF壓縮</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>圖片轉PDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word轉PDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel轉PDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT轉PDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word轉Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word轉PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word轉HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel轉Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT轉Word</translation>
    </message>
</context>
<context>
    <name>Kalembrite</name>
    <message>
        <source>Kalembrite</source>
        <translation>Kalembrite</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>添加文件...</source>
        <translation>新增檔案...</translation>
    </message>
    <message>
        <source>添加文件夹...</source>
        <translation>新增資料夾...</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>设置...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>添加文件夹</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>清空清單</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>转换完成后自动关闭系统</source>
        <translation>轉換完成後自動關機</translation>
    </message>
    <message>
        <source>Kalembrite 批量转换已完成，系统将在 60 秒后关闭。</source>
        <translation>Kalembrite 批次轉換已完成，系統將在 60 秒後關機。</translation>
    </message>
    <message>
        <source>已计划在 60 秒后关闭系统（可在 cmd 中执行 shutdown /a 取消）</source>
        <translation>已排定在 60 秒後關機（可在 cmd 中執行 shutdown /a 取消）</translation>
    </message>
    <message>
        <source>已计划在 60 秒后关闭系统（可在终端中执行 shutdown -c 取消）</source>
        <translation>已排定在 60 秒後關機（可在終端機中執行 shutdown -c 取消）</translation>
    </message>
    <message>
        <source>无法启动系统关机，请检查权限</source>
        <translation>無法啟動系統關機，請檢查權限</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>请先在主界面选择一项转换功能。</source>
        <translation>請先在主畫面選擇一項轉換功能。</translation>
    </message>
    <message>
        <source>关于 Kalembrite</source>
        <translation>關於 Kalembrite</translation>
    </message>
    <message>
        <source>Kalembrite
本地格式转换工具。

OCR（可选）：需安装 Python 与 PaddleOCR。
pip install -r Kalembrite/ocr/requirements.txt</source>
        <translation>Kalembrite
本機格式轉換工具。

OCR（選用）：需安裝 Python 與 PaddleOCR。
pip install -r Kalembrite/ocr/requirements.txt</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Kalembrite
本地格式转换工具。

OCR（可选）：需安装 python3 与 tesseract 及其语言包。
（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）</source>
        <translation>Kalembrite
本機格式轉換工具。

OCR（選用）：需安裝 python3 與 tesseract 及其語言套件。
（Debian：apt install tesseract-ocr tesseract-ocr-chi-tra）</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>默认输出目录</source>
        <translation>預設輸出目錄</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>介面語言</translation>
    </message>
    <message>
        <source>默认 OCR 语言</source>
        <translation>預設 OCR 語言</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>瀏覽...</translation>
    </message>
    <message>
        <source>会话内记住 PDF 密码</source>
        <translation>在工作階段內記住 PDF 密碼</translation>
    </message>
    <message>
        <source>写入日志文件（logs/）</source>
        <translation>寫入記錄檔（logs/）</translation>
    </message>
    <message>
        <source>Office 转 PDF 时优先使用 LibreOffice（优先 exe 旁 LibreOffice\ 绿色版；失败时用内置引擎）</source>
        <translation>Office 轉 PDF 時優先使用 LibreOffice（優先 exe 旁的 LibreOffice\ 免安裝版；失敗時使用內建引擎）</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>中英混合</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日語</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>韓語</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Office 转 PDF 时优先使用 LibreOffice（先找程序旁的 LibreOffice，再找已安装的；失败时用内置引擎）</source>
        <translation>Office 轉 PDF 時優先使用 LibreOffice（先找程式旁的 LibreOffice，再找已安裝的；失敗時用內建引擎）</translation>
    </message>
</context>
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>不支援的轉換類型</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>轉換失敗</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>內建轉換失敗：%1
增強轉換（pdf2docx）亦失敗：%2</translation>
    </message>
    <message>
        <source>输入或输出路径无效</source>
        <translation>輸入或輸出路徑無效</translation>
    </message>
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
        <source>文件过大，无法打开</source>
        <translation>檔案過大，無法開啟</translation>
    </message>
    <message>
        <source>无法解析 Office 文件（可能不是有效的 OOXML，或文件已损坏）</source>
        <translation>無法解析 Office 檔案（可能不是有效的 OOXML，或檔案已損壞）</translation>
    </message>
    <message>
        <source>写入容器已打开</source>
        <translation>寫入容器已開啟</translation>
    </message>
    <message>
        <source>写入容器未打开</source>
        <translation>寫入容器未開啟</translation>
    </message>
    <message>
        <source>无法创建临时输出文件</source>
        <translation>無法建立暫存輸出檔案</translation>
    </message>
    <message>
        <source>无法覆盖已有文件：%1</source>
        <translation>無法覆寫現有檔案：%1</translation>
    </message>
    <message>
        <source>无法写入输出文件：%1</source>
        <translation>無法寫入輸出檔案：%1</translation>
    </message>
    <message>
        <source>未找到 PDF 增强转换脚本（tools/pdf2docx_convert.py）或 Python。</source>
        <translation>找不到 PDF 增強轉換指令碼（tools/pdf2docx_convert.py）或 Python。</translation>
    </message>
    <message>
        <source>输入 PDF 不存在</source>
        <translation>輸入 PDF 不存在</translation>
    </message>
    <message>
        <source>无法启动 Python：</source>
        <translation>無法啟動 Python：</translation>
    </message>
    <message>
        <source>PDF 增强转换超时或已取消</source>
        <translation>PDF 增強轉換逾時或已取消</translation>
    </message>
    <message>
        <source>pdf2docx 转换失败</source>
        <translation>pdf2docx 轉換失敗</translation>
    </message>
    <message>
        <source>未找到 Python，请安装 Python 3.9+ 并加入 PATH</source>
        <translation>未找到 Python，請安裝 Python 3.9+ 並加入 PATH</translation>
    </message>
    <message>
        <source>未找到 paddle_ocr_worker.py</source>
        <translation>未找到 paddle_ocr_worker.py</translation>
    </message>
    <message>
        <source>已检测到本地 PP-OCR ONNX 模型，需安装: pip install rapidocr-onnxruntime</source>
        <translation>已偵測到本機 PP-OCR ONNX 模型，需安裝: pip install rapidocr-onnxruntime</translation>
    </message>
    <message>
        <source>文件为空（0 字节），无法转换</source>
        <translation>檔案為空（0 位元組），無法轉換</translation>
    </message>
    <message>
        <source>文件受密码保护，无法转换</source>
        <translation>檔案受密碼保護，無法轉換</translation>
    </message>
    <message>
        <source>压缩后的文件（%1）没有比原文件（%2）更小</source>
        <translation>壓縮後的檔案（%1）沒有比原檔案（%2）更小</translation>
    </message>
    <message>
        <source>无法识别扫描页的文字：%1</source>
        <translation>無法辨識掃描頁的文字：%1</translation>
    </message>
    <message>
        <source>第 %1 页未能识别文字：%2</source>
        <translation>第 %1 頁未能辨識文字：%2</translation>
    </message>
    <message>
        <source>未找到 LibreOffice</source>
        <translation>找不到 LibreOffice</translation>
    </message>
    <message>
        <source>无法创建临时目录</source>
        <translation>無法建立暫存目錄</translation>
    </message>
    <message>
        <source>无法读取输入文件</source>
        <translation>無法讀取輸入檔案</translation>
    </message>
    <message>
        <source>LibreOffice 启动失败</source>
        <translation>LibreOffice 啟動失敗</translation>
    </message>
    <message>
        <source>LibreOffice 转换超时</source>
        <translation>LibreOffice 轉換逾時</translation>
    </message>
    <message>
        <source>LibreOffice 转换已取消</source>
        <translation>LibreOffice 轉換已取消</translation>
    </message>
    <message>
        <source>LibreOffice 输出不是有效 PDF</source>
        <translation>LibreOffice 輸出的不是有效 PDF</translation>
    </message>
    <message>
        <source>LibreOffice 生成的 PDF 无法打开</source>
        <translation>LibreOffice 產生的 PDF 無法開啟</translation>
    </message>
    <message>
        <source>无法写出输出文件</source>
        <translation>無法寫出輸出檔案</translation>
    </message>
    <message>
        <source>LibreOffice 无法打开此文件（文件可能已损坏、受密码保护或格式不受支持）</source>
        <translation>LibreOffice 無法開啟此檔案（檔案可能已損毀、受密碼保護或格式不受支援）</translation>
    </message>
    <message>
        <source>LibreOffice 未生成输出文件</source>
        <translation>LibreOffice 未產生輸出檔案</translation>
    </message>
    <message>
        <source>老式 .doc 需要 LibreOffice，但 LibreOffice 不可用：请安装 LibreOffice，或在 Word 中另存为 .docx 后再转 PDF</source>
        <translation>舊式 .doc 需要 LibreOffice，但 LibreOffice 無法使用：請安裝 LibreOffice，或在 Word 中另存為 .docx 後再轉 PDF</translation>
    </message>
    <message>
        <source>LibreOffice: %1
内置引擎: %2</source>
        <translation>LibreOffice：%1
內建引擎：%2</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>不是一般檔案</translation>
    </message>
</context>
</TS>
