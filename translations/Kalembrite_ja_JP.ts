<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>ConvErrors</name>
    <message>
        <source>输入文件不存在: </source>
        <translation>入力ファイルが存在しません: </translation>
    </message>
    <message>
        <source>无法解析 DOCX 文件</source>
        <translation>DOCX ファイルを解析できません</translation>
    </message>
    <message>
        <source>无法解析 PPTX 文件</source>
        <translation>PPTX ファイルを解析できません</translation>
    </message>
    <message>
        <source>无法解析 XLSX 文件</source>
        <translation>XLSX ファイルを解析できません</translation>
    </message>
    <message>
        <source>无法生成 PDF 文件</source>
        <translation>PDF ファイルを生成できません</translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation>PDF を生成できません</translation>
    </message>
    <message>
        <source>无法生成 DOCX 文件</source>
        <translation>DOCX ファイルを生成できません</translation>
    </message>
    <message>
        <source>无法生成 XLSX 文件</source>
        <translation>XLSX ファイルを生成できません</translation>
    </message>
    <message>
        <source>无法生成 PPTX 文件</source>
        <translation>PPTX ファイルを生成できません</translation>
    </message>
    <message>
        <source>无法创建输出文件: </source>
        <translation>出力ファイルを作成できません: </translation>
    </message>
    <message>
        <source>第 %1 页</source>
        <translation>%1 ページ</translation>
    </message>
    <message>
        <source>合并图片为PDF的功能尚未提供</source>
        <translation>画像を1つのPDFに結合する機能はまだ利用できません</translation>
    </message>
    <message>
        <source>内置的 Office 转 PDF 引擎尚未提供</source>
        <translation>内蔵の Office→PDF エンジンはまだ提供されていません</translation>
    </message>
    <message>
        <source>OCR 图片不存在</source>
        <translation>OCR 画像が存在しません</translation>
    </message>
    <message>
        <source>无法向 PaddleOCR 进程发送请求</source>
        <translation>PaddleOCR プロセスに要求を送信できません</translation>
    </message>
    <message>
        <source>PaddleOCR 响应超时，请确认已安装: pip install paddleocr paddlepaddle</source>
        <translation>PaddleOCR の応答がタイムアウトしました。インストールを確認してください: pip install paddleocr paddlepaddle</translation>
    </message>
    <message>
        <source>PaddleOCR 返回无效数据</source>
        <translation>PaddleOCR が無効なデータを返しました</translation>
    </message>
    <message>
        <source>PaddleOCR 识别失败</source>
        <translation>PaddleOCR の認識に失敗しました</translation>
    </message>
    <message>
        <source>PaddleOCR 环境未就绪</source>
        <translation>PaddleOCR 環境の準備ができていません</translation>
    </message>
    <message>
        <source>无法启动 PaddleOCR 进程: </source>
        <translation>PaddleOCR プロセスを起動できません: </translation>
    </message>
    <message>
        <source>OCR 启动超时。请执行: pip install rapidocr-onnxruntime</source>
        <translation>OCR の起動がタイムアウトしました。実行してください: pip install rapidocr-onnxruntime</translation>
    </message>
    <message>
        <source>PaddleOCR 启动超时。请执行: pip install paddlepaddle paddleocr</source>
        <translation>PaddleOCR の起動がタイムアウトしました。実行してください: pip install paddlepaddle paddleocr</translation>
    </message>
    <message>
        <source>PaddleOCR worker 初始化失败</source>
        <translation>PaddleOCR worker の初期化に失敗しました</translation>
    </message>
    <message>
        <source>OCR 渲染 PDF 页失败</source>
        <translation>OCR 用の PDF ページのレンダリングに失敗しました</translation>
    </message>
    <message>
        <source>OCR 编码 PNG 失败</source>
        <translation>OCR 用の PNG エンコードに失敗しました</translation>
    </message>
    <message>
        <source>无法创建 OCR 临时目录</source>
        <translation>OCR 用の一時フォルダーを作成できません</translation>
    </message>
    <message>
        <source>无法写入 OCR 临时图片</source>
        <translation>OCR 用の一時画像を書き込めません</translation>
    </message>
    <message>
        <source>无效的 PDF 页</source>
        <translation>無効な PDF ページ</translation>
    </message>
    <message>
        <source>GIF 文件提交失败</source>
        <translation>GIF ファイルの確定に失敗しました</translation>
    </message>
    <message>
        <source>HEIC 图像数据无效</source>
        <translation>HEIC 画像データが無効です</translation>
    </message>
    <message>
        <source>HEIC 解码失败: %1</source>
        <translation>HEIC のデコードに失敗しました: %1</translation>
    </message>
    <message>
        <source>ICO 文件提交失败</source>
        <translation>ICO ファイルの確定に失敗しました</translation>
    </message>
    <message>
        <source>PDF 压缩失败</source>
        <translation>PDF の圧縮に失敗しました</translation>
    </message>
    <message>
        <source>PDF 文件生成失败</source>
        <translation>PDF ファイルの生成に失敗しました</translation>
    </message>
    <message>
        <source>PDF 没有可压缩的页面</source>
        <translation>PDF に圧縮できるページがありません</translation>
    </message>
    <message>
        <source>TGA RLE 数据不完整</source>
        <translation>TGA RLE データが不完全です</translation>
    </message>
    <message>
        <source>TGA 头损坏</source>
        <translation>TGA ヘッダーが破損しています</translation>
    </message>
    <message>
        <source>TGA 尺寸无效</source>
        <translation>TGA のサイズが無効です</translation>
    </message>
    <message>
        <source>TGA 文件过短</source>
        <translation>TGA ファイルが短すぎます</translation>
    </message>
    <message>
        <source>TIFF 像素格式设置失败</source>
        <translation>TIFF のピクセル形式を設定できませんでした</translation>
    </message>
    <message>
        <source>TIFF 帧初始化失败</source>
        <translation>TIFF フレームの初期化に失敗しました</translation>
    </message>
    <message>
        <source>TIFF 帧提交失败</source>
        <translation>TIFF フレームの確定に失敗しました</translation>
    </message>
    <message>
        <source>TIFF 文件提交失败</source>
        <translation>TIFF ファイルの確定に失敗しました</translation>
    </message>
    <message>
        <source>WebP 像素格式设置失败</source>
        <translation>WebP のピクセル形式を設定できませんでした</translation>
    </message>
    <message>
        <source>WebP 帧初始化失败</source>
        <translation>WebP フレームの初期化に失敗しました</translation>
    </message>
    <message>
        <source>WebP 帧提交失败</source>
        <translation>WebP フレームの確定に失敗しました</translation>
    </message>
    <message>
        <source>WebP 文件提交失败</source>
        <translation>WebP ファイルの確定に失敗しました</translation>
    </message>
    <message>
        <source>不支持的 TGA RLE 格式</source>
        <translation>サポートされていない TGA RLE 形式です</translation>
    </message>
    <message>
        <source>不支持的 TGA 像素格式</source>
        <translation>サポートされていない TGA ピクセル形式です</translation>
    </message>
    <message>
        <source>不支持的 TGA 类型</source>
        <translation>サポートされていない TGA の種類です</translation>
    </message>
    <message>
        <source>保存 GIF 失败：已尝试 WIC 与 Qt 插件（qgif.dll）。</source>
        <translation>GIF の保存に失敗しました：WIC と Qt プラグイン（qgif.dll）を試しました。</translation>
    </message>
    <message>
        <source>保存 ICO 失败：已尝试 WIC 与 Qt 插件（qico.dll）。</source>
        <translation>ICO の保存に失敗しました：WIC と Qt プラグイン（qico.dll）を試しました。</translation>
    </message>
    <message>
        <source>保存 TGA 失败：内置编码与 Qt 插件（qtga.dll）均未成功。</source>
        <translation>TGA の保存に失敗しました：内蔵エンコーダーと Qt プラグイン（qtga.dll）のどちらも成功しませんでした。</translation>
    </message>
    <message>
        <source>保存 TIFF 失败：缺少 Qt TIFF 插件（qtiff.dll）。 Windows 下已尝试 WIC，亦未成功。</source>
        <translation>TIFF の保存に失敗しました：Qt TIFF プラグイン（qtiff.dll）がありません。 WIC も試しましたが成功しませんでした。</translation>
    </message>
    <message>
        <source>保存 WebP 失败：缺少 Qt WebP 插件（qwebp.dll）。 Windows 下已尝试 WIC，亦未成功（需 Windows 10 1809+）。</source>
        <translation>WebP の保存に失敗しました：Qt WebP プラグイン（qwebp.dll）がありません。 WIC も試しましたが成功しませんでした（Windows 10 1809 以降が必要）。</translation>
    </message>
    <message>
        <source>保存图片失败: </source>
        <translation>画像の保存に失敗しました: </translation>
    </message>
    <message>
        <source>像素格式设置失败</source>
        <translation>ピクセル形式を設定できませんでした</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>写入 TGA 失败</source>
        <translation>TGA の書き込みに失敗しました</translation>
    </message>
    <message>
        <source>写入 TIFF 像素失败</source>
        <translation>TIFF ピクセルの書き込みに失敗しました</translation>
    </message>
    <message>
        <source>写入 WebP 像素失败</source>
        <translation>WebP ピクセルの書き込みに失敗しました</translation>
    </message>
    <message>
        <source>写入像素失败</source>
        <translation>ピクセルの書き込みに失敗しました</translation>
    </message>
    <message>
        <source>图像为空</source>
        <translation>画像が空です</translation>
    </message>
    <message>
        <source>图片尺寸无效</source>
        <translation>画像のサイズが無効です</translation>
    </message>
    <message>
        <source>图片无帧数据</source>
        <translation>画像にフレームデータがありません</translation>
    </message>
    <message>
        <source>帧提交失败</source>
        <translation>フレームの確定に失敗しました</translation>
    </message>
    <message>
        <source>无法创建 GIF 编码器</source>
        <translation>GIF エンコーダーを作成できません</translation>
    </message>
    <message>
        <source>无法创建 ICO 编码器</source>
        <translation>ICO エンコーダーを作成できません</translation>
    </message>
    <message>
        <source>无法创建 PDF 文件</source>
        <translation>PDF ファイルを作成できません</translation>
    </message>
    <message>
        <source>无法创建 TIFF 帧</source>
        <translation>TIFF フレームを作成できません</translation>
    </message>
    <message>
        <source>无法创建 TIFF 编码器</source>
        <translation>TIFF エンコーダーを作成できません</translation>
    </message>
    <message>
        <source>无法创建 WebP 帧</source>
        <translation>WebP フレームを作成できません</translation>
    </message>
    <message>
        <source>无法创建 WebP 编码器（需 Windows 10 1809 或更高版本）</source>
        <translation>WebP エンコーダーを作成できません（Windows 10 1809 以降が必要）</translation>
    </message>
    <message>
        <source>无法创建新的 PDF 页面</source>
        <translation>新しい PDF ページを作成できません</translation>
    </message>
    <message>
        <source>无法创建编码帧</source>
        <translation>エンコードフレームを作成できません</translation>
    </message>
    <message>
        <source>无法初始化 HEIF 解码器</source>
        <translation>HEIF デコーダーを初期化できません</translation>
    </message>
    <message>
        <source>无法加载 HEIC/HEIF 图片</source>
        <translation>HEIC/HEIF 画像を読み込めません</translation>
    </message>
    <message>
        <source>无法加载 HEIC/HEIF: %1</source>
        <translation>HEIC/HEIF を読み込めません: %1</translation>
    </message>
    <message>
        <source>无法加载图片: %1 (%2)</source>
        <translation>画像を読み込めません: %1 (%2)</translation>
    </message>
    <message>
        <source>无法加载图片文件: </source>
        <translation>画像ファイルを読み込めません: </translation>
    </message>
    <message>
        <source>无法加载第 %1 页</source>
        <translation>%1 ページ目を読み込めません</translation>
    </message>
    <message>
        <source>无法打开 HEIC/HEIF 文件: %1</source>
        <translation>HEIC/HEIF ファイルを開けません: %1</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>PDF ファイルを開けません</translation>
    </message>
    <message>
        <source>无法打开 TGA 文件</source>
        <translation>TGA ファイルを開けません</translation>
    </message>
    <message>
        <source>无法打开输出文件</source>
        <translation>出力ファイルを開けません</translation>
    </message>
    <message>
        <source>无法构建 QImage</source>
        <translation>QImage を構築できません</translation>
    </message>
    <message>
        <source>无法解码 TGA 像素</source>
        <translation>TGA ピクセルをデコードできません</translation>
    </message>
    <message>
        <source>无法读取 HEIC 主图像: %1</source>
        <translation>HEIC のプライマリ画像を読み取れません: %1</translation>
    </message>
    <message>
        <source>无法读取图片帧</source>
        <translation>画像フレームを読み取れません</translation>
    </message>
    <message>
        <source>没有可转换的图片</source>
        <translation>変換する画像がありません</translation>
    </message>
    <message>
        <source>渲染第 %1 页失败</source>
        <translation>%1 ページ目のレンダリングに失敗しました</translation>
    </message>
    <message>
        <source>用户已取消</source>
        <translation>ユーザーによってキャンセルされました</translation>
    </message>
    <message>
        <source>编码帧初始化失败</source>
        <translation>エンコードフレームの初期化に失敗しました</translation>
    </message>
    <message>
        <source>WebM 需要 VP8/VP9 编码器（libvpx），当前 FFmpeg 未包含 libvpx。</source>
        <translation>WebM には VP8/VP9 エンコーダー（libvpx）が必要ですが、この FFmpeg には libvpx が含まれていません。</translation>
    </message>
    <message>
        <source>ffmpeg 未生成有效输出文件</source>
        <translation>ffmpeg は有効な出力ファイルを生成しませんでした</translation>
    </message>
    <message>
        <source>ffmpeg 转换失败: </source>
        <translation>ffmpeg の変換に失敗しました: </translation>
    </message>
    <message>
        <source>ffmpeg 长时间没有进展，已终止</source>
        <translation>ffmpeg が長時間進行しなかったため終了しました</translation>
    </message>
    <message>
        <source>外部 ffmpeg 回退：带视频的任务请使用 WebM，或确保内置 FFmpeg 编码器可用。</source>
        <translation>外部 ffmpeg へのフォールバック: 映像を含む処理には WebM を使うか、内蔵 FFmpeg エンコーダーが使えることを確認してください。</translation>
    </message>
    <message>
        <source>找不到GIF编码器</source>
        <translation>GIF エンコーダーが見つかりません</translation>
    </message>
    <message>
        <source>找不到视频流</source>
        <translation>映像ストリームが見つかりません</translation>
    </message>
    <message>
        <source>找不到视频编码器</source>
        <translation>映像エンコーダーが見つかりません</translation>
    </message>
    <message>
        <source>找不到视频解码器</source>
        <translation>映像デコーダーが見つかりません</translation>
    </message>
    <message>
        <source>找不到音频流</source>
        <translation>音声ストリームが見つかりません</translation>
    </message>
    <message>
        <source>找不到音频编码器</source>
        <translation>音声エンコーダーが見つかりません</translation>
    </message>
    <message>
        <source>找不到音频解码器</source>
        <translation>音声デコーダーが見つかりません</translation>
    </message>
    <message>
        <source>无法写入文件头: </source>
        <translation>ファイルヘッダーを書き込めません: </translation>
    </message>
    <message>
        <source>无法创建GIF输出上下文: </source>
        <translation>GIF 出力コンテキストを作成できません: </translation>
    </message>
    <message>
        <source>无法创建图像缩放上下文</source>
        <translation>画像スケーリングのコンテキストを作成できません</translation>
    </message>
    <message>
        <source>无法创建视频缩放上下文</source>
        <translation>映像スケーリングのコンテキストを作成できません</translation>
    </message>
    <message>
        <source>无法创建输出上下文: </source>
        <translation>出力コンテキストを作成できません: </translation>
    </message>
    <message>
        <source>无法创建音频 FIFO</source>
        <translation>音声 FIFO を作成できません</translation>
    </message>
    <message>
        <source>无法初始化音频重采样</source>
        <translation>音声のリサンプリングを初期化できません</translation>
    </message>
    <message>
        <source>无法启动 ffmpeg: </source>
        <translation>ffmpeg を起動できません: </translation>
    </message>
    <message>
        <source>无法打开 libvpx 编码器: </source>
        <translation>libvpx エンコーダーを開けません: </translation>
    </message>
    <message>
        <source>无法打开GIF编码器: </source>
        <translation>GIF エンコーダーを開けません: </translation>
    </message>
    <message>
        <source>无法打开视频编码器: </source>
        <translation>映像エンコーダーを開けません: </translation>
    </message>
    <message>
        <source>无法打开视频解码器: </source>
        <translation>映像デコーダーを開けません: </translation>
    </message>
    <message>
        <source>无法打开输入文件: </source>
        <translation>入力ファイルを開けません: </translation>
    </message>
    <message>
        <source>无法打开输出文件: </source>
        <translation>出力ファイルを開けません: </translation>
    </message>
    <message>
        <source>无法打开音频编码器: </source>
        <translation>音声エンコーダーを開けません: </translation>
    </message>
    <message>
        <source>无法打开音频解码器: </source>
        <translation>音声デコーダーを開けません: </translation>
    </message>
    <message>
        <source>无法获取流信息: </source>
        <translation>ストリーム情報を取得できません: </translation>
    </message>
    <message>
        <source>无法覆盖已有输出文件，请关闭占用该文件的程序后重试</source>
        <translation>既存の出力ファイルを上書きできません。このファイルを使用しているプログラムを閉じてから再試行してください</translation>
    </message>
    <message>
        <source>未找到 ffmpeg.exe。</source>
        <translation>ffmpeg.exe が見つかりません。</translation>
    </message>
    <message>
        <source>未指定有效的音视频转换参数</source>
        <translation>有効な音声・映像の変換パラメーターが指定されていません</translation>
    </message>
    <message>
        <source>视频中没有可写入 GIF 的画面</source>
        <translation>動画に GIF に書き込める画面がありません</translation>
    </message>
    <message>
        <source>视频画面尺寸无效</source>
        <translation>映像のサイズが無効です</translation>
    </message>
    <message>
        <source>请使用包含 libvpx 的 FFmpeg 版本。</source>
        <translation>libvpx を含む FFmpeg ビルドを使用してください。</translation>
    </message>
    <message>
        <source>请将完整版 ffmpeg 放到程序目录或其 tools 子目录，或加入系统 PATH。</source>
        <translation>完全版の ffmpeg をプログラムのフォルダーかその tools サブフォルダーに置くか、システムの PATH に追加してください。</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>変換はキャンセルされました</translation>
    </message>
    <message>
        <source>输出文件无效或为空</source>
        <translation>出力ファイルが無効か空です</translation>
    </message>
    <message>
        <source>（MP3 需要包含 libmp3lame 的 FFmpeg，或在程序旁放置 ffmpeg 程序）</source>
        <translation>（MP3 には libmp3lame を含む FFmpeg か、プログラムの横に置いた ffmpeg が必要です）</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>ディスクの空き容量が不足しています</translation>
    </message>
    <message>
        <source>文件超过目标磁盘允许的大小</source>
        <translation>ファイルが保存先ディスクで許可されるサイズを超えています</translation>
    </message>
    <message>
        <source>输出文件夹是只读的</source>
        <translation>出力フォルダーは読み取り専用です</translation>
    </message>
    <message>
        <source>没有写入输出文件夹的权限</source>
        <translation>出力フォルダーへの書き込み権限がありません</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>输出位置已有同名文件夹</source>
        <translation>出力先に同じ名前のフォルダーがあります</translation>
    </message>
    <message>
        <source>输出文件夹不存在</source>
        <translation>出力フォルダーが存在しません</translation>
    </message>
    <message>
        <source>无法写入输出文件：%1</source>
        <translation>出力ファイルに書き込めません：%1</translation>
    </message>
    <message>
        <source>输出中没有任何视频帧：输入的视频数据无法解码</source>
        <translation>出力に映像フレームがありません：入力の映像データをデコードできません</translation>
    </message>
    <message>
        <source>输出中没有任何音频采样：输入的音频数据无法解码</source>
        <translation>出力に音声サンプルがありません：入力の音声データをデコードできません</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>ファイルが不完全か破損しています</translation>
    </message>
    <message>
        <source>文件不完整或已损坏：%1</source>
        <translation>ファイルが不完全か破損しています：%1</translation>
    </message>
    <message>
        <source>内置引擎未能绘制文档中的任何文字或图片</source>
        <translation>内蔵エンジンは文書の文字や画像を一つも描画できませんでした</translation>
    </message>
    <message>
        <source>文件为空（0 字节）：%1</source>
        <translation>ファイルが空です（0 バイト）：%1</translation>
    </message>
    <message>
        <source>TGA 调色板无效</source>
        <translation>TGA のカラーマップが無効です</translation>
    </message>
    <message>
        <source>图片过大（%1 × %2 像素），超出可处理的范围</source>
        <translation>画像が大きすぎます（%1 × %2 ピクセル）。処理できる範囲を超えています</translation>
    </message>
    <message>
        <source>不是可识别的图片格式，或是本程序不支持的图片变体</source>
        <translation>認識できる画像形式ではないか、このプログラムが対応していない形式の変種です</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>ファイルを読み取れません</translation>
    </message>
    <message>
        <source>图片数据已损坏或不完整</source>
        <translation>画像データが破損しているか、途中で切れています</translation>
    </message>
    <message>
        <source>无符号整数</source>
        <translation>符号なし整数</translation>
    </message>
    <message>
        <source>有符号整数</source>
        <translation>符号付き整数</translation>
    </message>
    <message>
        <source>浮点数</source>
        <translation>浮動小数点数</translation>
    </message>
    <message>
        <source>复数或未知类型</source>
        <translation>複素数または不明な型</translation>
    </message>
    <message>
        <source>无压缩</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>不支持的 TIFF 变体：每像素 %1 个样本，每个样本 %2 位（%3），压缩方式 %4</source>
        <translation>対応していない TIFF の変種です：1 ピクセルあたり %1 サンプル、1 サンプルあたり %2 ビット（%3）、圧縮方式 %4</translation>
    </message>
    <message>
        <source>部分内容未能绘制（WMF/EMF 图片、图表或绘图）</source>
        <translation>一部の内容を描画できませんでした（WMF/EMF 画像、グラフまたは描画）</translation>
    </message>
    <message>
        <source>工作簿过大：单元格或文字超出可转换的上限</source>
        <translation>ブックが大きすぎます：セルまたはテキストが変換できる上限を超えています</translation>
    </message>
    <message>
        <source>不支持播放列表或文件列表作为输入</source>
        <translation>プレイリストやファイル一覧は入力として使用できません</translation>
    </message>
    <message>
        <source>画面过大（%1 × %2 像素），超出可转换的上限</source>
        <translation>画像が大きすぎます（%1 × %2 ピクセル）。変換できる上限を超えています</translation>
    </message>
    <message>
        <source>未找到 ffmpeg 程序。</source>
        <translation>ffmpeg プログラムが見つかりません。</translation>
    </message>
    <message>
        <source>请安装 ffmpeg（Debian：apt install ffmpeg），或将它放到程序目录或其 tools 子目录中。</source>
        <translation>ffmpeg をインストールする（Debian: apt install ffmpeg）か、プログラムのフォルダーまたはその tools サブフォルダーに置いてください。</translation>
    </message>
</context>
<context>
    <name>ConvertPage</name>
    <message>
        <source>视频格式转换</source>
        <translation>動画形式の変換</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>動画からGIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>動画から音声</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIFから動画</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>動画の圧縮</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>音声形式の変換</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>音声の圧縮</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>画像形式の変換</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>画像の圧縮</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDFから画像</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDFからWord</translation>
    </message>
    <message>
        <source>PDF转 Excel</source>
        <translation>PDFからExcel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDFからPPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDFからTXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDFからHTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>PDFの圧縮</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>画像からPDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>WordからPDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>ExcelからPDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPTからPDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>WordからExcel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>WordからPPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>WordからHTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>ExcelからWord</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPTからWord</translation>
    </message>
    <message>
        <source>格式转换</source>
        <translation>形式の変換</translation>
    </message>
    <message>
        <source>所有视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;MP4 文件 (*.mp4);;AVI 文件 (*.avi);;MKV 文件 (*.mkv);;MOV 文件 (*.mov);;WMV 文件 (*.wmv);;FLV 文件 (*.flv);;WebM 文件 (*.webm);;GIF 文件 (*.gif);;</source>
        <translation>すべての動画ファイル (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;MP4 ファイル (*.mp4);;AVI ファイル (*.avi);;MKV ファイル (*.mkv);;MOV ファイル (*.mov);;WMV ファイル (*.wmv);;FLV ファイル (*.flv);;WebM ファイル (*.webm);;GIF ファイル (*.gif);;</translation>
    </message>
    <message>
        <source>所有音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;MP3 文件 (*.mp3);;AAC 文件 (*.aac);;WAV 文件 (*.wav);;FLAC 文件 (*.flac);;OGG 文件 (*.ogg);;WMA 文件 (*.wma);;M4A 文件 (*.m4a);;</source>
        <translation>すべての音声ファイル (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;MP3 ファイル (*.mp3);;AAC ファイル (*.aac);;WAV ファイル (*.wav);;FLAC ファイル (*.flac);;OGG ファイル (*.ogg);;WMA ファイル (*.wma);;M4A ファイル (*.m4a);;</translation>
    </message>
    <message>
        <source>所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;WebP 文件 (*.webp);;GIF 文件 (*.gif);;HEIC 文件 (*.heic *.heif);;ICO 文件 (*.ico);;</source>
        <translation>すべての画像ファイル (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;JPEG ファイル (*.jpg *.jpeg);;PNG ファイル (*.png);;BMP ファイル (*.bmp);;TIFF ファイル (*.tif *.tiff);;WebP ファイル (*.webp);;GIF ファイル (*.gif);;HEIC ファイル (*.heic *.heif);;ICO ファイル (*.ico);;</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf);;</source>
        <translation>PDF ファイル (*.pdf);;</translation>
    </message>
    <message>
        <source>所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;HEIC 文件 (*.heic *.heif);;</source>
        <translation>すべての画像ファイル (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;JPEG ファイル (*.jpg *.jpeg);;PNG ファイル (*.png);;BMP ファイル (*.bmp);;TIFF ファイル (*.tif *.tiff);;HEIC ファイル (*.heic *.heif);;</translation>
    </message>
    <message>
        <source>Excel 文件 (*.xlsx);;</source>
        <translation>Excel ファイル (*.xlsx);;</translation>
    </message>
    <message>
        <source>PowerPoint 文件 (*.pptx);;</source>
        <translation>PowerPoint ファイル (*.pptx);;</translation>
    </message>
    <message>
        <source>Word 文件 (*.docx);;</source>
        <translation>Word ファイル (*.docx);;</translation>
    </message>
    <message>
        <source>所有支持的文件 (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;文档文件 (*.pdf *.docx *.xlsx *.pptx);;图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;</source>
        <translation>すべての対応ファイル (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;文書ファイル (*.pdf *.docx *.xlsx *.pptx);;画像ファイル (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;動画ファイル (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;音声ファイル (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>返回主界面</source>
        <translation>ホームに戻る</translation>
    </message>
    <message>
        <source>拖放文件到此处</source>
        <translation>ここにファイルをドロップ</translation>
    </message>
    <message>
        <source>或点击「添加文件」</source>
        <translation>または「ファイルを追加」をクリック</translation>
    </message>
    <message>
        <source>导出格式</source>
        <translation>出力形式</translation>
    </message>
    <message>
        <source>输出质量</source>
        <translation>出力品質</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>高清</source>
        <translation>高画質</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>拼接成一张图片</source>
        <translation>1枚の画像に結合</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>DPI修改</source>
        <translation>DPI変更</translation>
    </message>
    <message>
        <source>不调整</source>
        <translation>変更しない</translation>
    </message>
    <message>
        <source>输出宽度</source>
        <translation>出力幅</translation>
    </message>
    <message>
        <source>原始尺寸</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>质量</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>OCR识别(PaddleOCR)</source>
        <translation>OCR認識(PaddleOCR)</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>中国語と英語</translation>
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
        <translation>モード</translation>
    </message>
    <message>
        <source>文字优先</source>
        <translation>テキスト優先</translation>
    </message>
    <message>
        <source>版式优先</source>
        <translation>レイアウト優先</translation>
    </message>
    <message>
        <source>PDF密码</source>
        <translation>PDFパスワード</translation>
    </message>
    <message>
        <source>加密PDF可选</source>
        <translation>暗号化PDF用</translation>
    </message>
    <message>
        <source>页码</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>起</source>
        <translation>最初</translation>
    </message>
    <message>
        <source>止</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>默认与源文件相同目录</source>
        <translation>既定ではソースファイルと同じフォルダー</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>出力フォルダーを選択</translation>
    </message>
    <message>
        <source>合并为一个PDF</source>
        <translation>1つのPDFに結合</translation>
    </message>
    <message>
        <source>压缩质量</source>
        <translation>圧縮品質</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>寸法</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>比特率</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <source>页数</source>
        <translation>ページ数</translation>
    </message>
    <message>
        <source>用于扫描件/图片型 PDF。需 Python 3.9+。
若 exe 旁 models\ocr 已有 det.onnx / rec.onnx / ppocr_keys_v1.txt</source>
        <translation>スキャンまたは画像のみのPDF用。Python 3.9+ が必要です。
exe の横の models\ocr に det.onnx / rec.onnx / ppocr_keys_v1.txt がある場合</translation>
    </message>
    <message>
        <source>：
  pip install rapidocr-onnxruntime
否则使用 PaddleOCR：
  pip install paddlepaddle paddleocr</source>
        <translation>：
  pip install rapidocr-onnxruntime
それ以外は PaddleOCR を使用：
  pip install paddlepaddle paddleocr</translation>
    </message>
    <message>
        <source>停止转换</source>
        <translation>変換を停止</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>変換を開始</translation>
    </message>
    <message>
        <source>支持格式：%1</source>
        <translation>対応形式：%1</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>当前转换类型没有可识别的输入格式</source>
        <translation>現在の変換には認識できる入力形式がありません</translation>
    </message>
    <message>
        <source> 等</source>
        <translation> など</translation>
    </message>
    <message>
        <source>在文件夹 &quot;%1&quot; 中未找到支持的文件。

当前支持的格式: %2</source>
        <translation>フォルダー &quot;%1&quot; に対応ファイルが見つかりません。

対応形式: %2</translation>
    </message>
    <message>
        <source>没有可添加的文件。请确认文件类型与当前转换功能匹配。</source>
        <translation>追加できるファイルがありません。ファイルの種類が現在の変換と一致しているか確認してください。</translation>
    </message>
    <message>
        <source>打开原始文件</source>
        <translation>元のファイルを開く</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>出力フォルダーを開く</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>ファイルが存在しません：%1</translation>
    </message>
    <message>
        <source>目录不存在：%1</source>
        <translation>フォルダーが存在しません：%1</translation>
    </message>
    <message>
        <source>请先添加要转换的文件</source>
        <translation>先に変換するファイルを追加してください</translation>
    </message>
    <message>
        <source>OCR 不可用</source>
        <translation>OCR を使用できません</translation>
    </message>
    <message>
        <source>%1

请安装依赖后重试：
pip install -r ocr/requirements.txt
（需已安装 Python 3.9+）</source>
        <translation>%1

依存パッケージをインストールしてから再試行してください：
pip install -r ocr/requirements.txt
（Python 3.9+ が必要です）</translation>
    </message>
    <message>
        <source>请先勾选列表中要转换的文件（或添加新文件）</source>
        <translation>リストで変換するファイルにチェックを入れてください（または新しいファイルを追加）</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>✓ 完成</source>
        <translation>✓ 完了</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>正在停止...</source>
        <translation>停止中...</translation>
    </message>
    <message>
        <source>转换已停止。
成功: %1 个
失败: %2 个</source>
        <translation>変換を停止しました。
成功: %1 件
失敗: %2 件</translation>
    </message>
    <message>
        <source>转换完成。
成功: %1 个
失败: %2 个</source>
        <translation>変換が完了しました。
成功: %1 件
失敗: %2 件</translation>
    </message>
    <message>
        <source>转换结果</source>
        <translation>変換結果</translation>
    </message>
    <message>
        <source>⚠ 完成</source>
        <translation>⚠ 完了</translation>
    </message>
    <message>
        <source>已跳过 %1 个文件（%2）：“%3”不支持此类文件</source>
        <translation>%1 個のファイルをスキップしました（%2）：「%3」はこの種類のファイルに対応していません</translation>
    </message>
    <message>
        <source>已跳过 %1：“%2”不支持此类文件</source>
        <translation>%1 をスキップしました：「%2」はこの種類のファイルに対応していません</translation>
    </message>
    <message>
        <source>默认输出到：%1</source>
        <translation>既定の出力先：%1</translation>
    </message>
    <message>
        <source>清除所选目录</source>
        <translation>選択したフォルダーをクリア</translation>
    </message>
    <message>
        <source>OCR识别(Tesseract)</source>
        <translation>OCR認識(Tesseract)</translation>
    </message>
    <message>
        <source>用于扫描件/图片型 PDF。需要 python3 与 tesseract 及其语言包
（Debian：tesseract-ocr、tesseract-ocr-chi-sim、tesseract-ocr-chi-tra、tesseract-ocr-jpn、tesseract-ocr-kor）</source>
        <translation>スキャンや画像だけの PDF 用です。python3 と tesseract およびその言語パックが必要です
（Debian：tesseract-ocr、tesseract-ocr-chi-sim、tesseract-ocr-chi-tra、tesseract-ocr-jpn、tesseract-ocr-kor）</translation>
    </message>
    <message>
        <source>%1

请安装依赖后重试：
python3，以及 tesseract 与所需语言包
（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）</source>
        <translation>%1

必要なものをインストールしてから再試行してください：
python3、および tesseract と必要な言語パック
（Debian：apt install tesseract-ocr tesseract-ocr-jpn）</translation>
    </message>
    <message>
        <source>转换失败：%1</source>
        <translation>変換に失敗しました：%1</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>选择转换功能</source>
        <translation>変換機能を選択</translation>
    </message>
    <message>
        <source>视频格式转换</source>
        <translation>動画形式の変換</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>音声形式の変換</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>画像形式の変換</translation>
    </message>
    <message>
        <source>PDF转文件</source>
        <translation>PDFから変換</translation>
    </message>
    <message>
        <source>文件转PDF</source>
        <translation>PDFへ変換</translation>
    </message>
    <message>
        <source>Word转换</source>
        <translation>Office 変換</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>動画→GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>動画→音声</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF→動画</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>動画の圧縮</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>音声の圧縮</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>画像の圧縮</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF→画像</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF→Word</translation>
    </message>
    <message>
        <source>PDF转Excel</source>
        <translation>PDF→Excel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF→PPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF→TXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF→HTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>PDFの圧縮</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>画像→PDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word→PDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel→PDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT→PDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word→Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word→PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word→HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel→Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT→Word</translation>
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
        <translation>ファイル</translation>
    </message>
    <message>
        <source>添加文件...</source>
        <translation>ファイルを追加...</translation>
    </message>
    <message>
        <source>添加文件夹...</source>
        <translation>フォルダーを追加...</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>设置...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>添加文件夹</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>リストをクリア</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>转换完成后自动关闭系统</source>
        <translation>変換完了後にシャットダウン</translation>
    </message>
    <message>
        <source>Kalembrite 批量转换已完成，系统将在 60 秒后关闭。</source>
        <translation>Kalembrite の一括変換が完了しました。60 秒後にシステムをシャットダウンします。</translation>
    </message>
    <message>
        <source>已计划在 60 秒后关闭系统（可在 cmd 中执行 shutdown /a 取消）</source>
        <translation>60 秒後のシャットダウンを予約しました（cmd で shutdown /a を実行すると取り消せます）</translation>
    </message>
    <message>
        <source>已计划在 60 秒后关闭系统（可在终端中执行 shutdown -c 取消）</source>
        <translation>60 秒後のシャットダウンを予約しました（端末で shutdown -c を実行すると取り消せます）</translation>
    </message>
    <message>
        <source>无法启动系统关机，请检查权限</source>
        <translation>システムのシャットダウンを開始できません。権限を確認してください。</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>请先在主界面选择一项转换功能。</source>
        <translation>先にホーム画面で変換機能を選択してください。</translation>
    </message>
    <message>
        <source>关于 Kalembrite</source>
        <translation>Kalembrite について</translation>
    </message>
    <message>
        <source>Kalembrite
本地格式转换工具。

OCR（可选）：需安装 Python 与 PaddleOCR。
pip install -r Kalembrite/ocr/requirements.txt</source>
        <translation>Kalembrite
ローカルで動作するファイル変換ツール。

OCR（任意）：Python と PaddleOCR が必要です。
pip install -r Kalembrite/ocr/requirements.txt</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kalembrite
本地格式转换工具。

OCR（可选）：需安装 python3 与 tesseract 及其语言包。
（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）</source>
        <translation>Kalembrite
ローカルのファイル形式変換ツール。

OCR（任意）：python3 と tesseract およびその言語パックが必要です。
（Debian：apt install tesseract-ocr tesseract-ocr-jpn）</translation>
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
        <translation>既定の出力フォルダー</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>表示言語</translation>
    </message>
    <message>
        <source>默认 OCR 语言</source>
        <translation>既定の OCR 言語</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>会话内记住 PDF 密码</source>
        <translation>セッション中は PDF のパスワードを記憶する</translation>
    </message>
    <message>
        <source>写入日志文件（logs/）</source>
        <translation>ログファイルに書き込む（logs/）</translation>
    </message>
    <message>
        <source>Office 转 PDF 时优先使用 LibreOffice（优先 exe 旁 LibreOffice\ 绿色版；失败时用内置引擎）</source>
        <translation>Office から PDF への変換に LibreOffice を優先する（exe の隣の LibreOffice\ ポータブル版を優先、失敗時は内蔵エンジン）</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>中国語と英語</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>繁体字中国語</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Office 转 PDF 时优先使用 LibreOffice（先找程序旁的 LibreOffice，再找已安装的；失败时用内置引擎）</source>
        <translation>Office から PDF への変換で LibreOffice を優先（プログラムの横の LibreOffice、次にインストール済みのもの。失敗時は内蔵エンジン）</translation>
    </message>
</context>
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>サポートされていない変換の種類です</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>変換に失敗しました</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>内蔵の変換に失敗しました：%1
拡張変換（pdf2docx）も失敗しました：%2</translation>
    </message>
    <message>
        <source>输入或输出路径无效</source>
        <translation>入力または出力のパスが無効です</translation>
    </message>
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
        <source>文件过大，无法打开</source>
        <translation>ファイルが大きすぎて開けません</translation>
    </message>
    <message>
        <source>无法解析 Office 文件（可能不是有效的 OOXML，或文件已损坏）</source>
        <translation>Office ファイルを解析できません（有効な OOXML ではないか、ファイルが破損している可能性があります）</translation>
    </message>
    <message>
        <source>写入容器已打开</source>
        <translation>出力パッケージは既に開かれています</translation>
    </message>
    <message>
        <source>写入容器未打开</source>
        <translation>出力パッケージが開かれていません</translation>
    </message>
    <message>
        <source>无法创建临时输出文件</source>
        <translation>一時出力ファイルを作成できません</translation>
    </message>
    <message>
        <source>无法覆盖已有文件：%1</source>
        <translation>既存のファイルを上書きできません：%1</translation>
    </message>
    <message>
        <source>无法写入输出文件：%1</source>
        <translation>出力ファイルに書き込めません：%1</translation>
    </message>
    <message>
        <source>未找到 PDF 增强转换脚本（tools/pdf2docx_convert.py）或 Python。</source>
        <translation>PDF 拡張変換スクリプト（tools/pdf2docx_convert.py）または Python が見つかりません。</translation>
    </message>
    <message>
        <source>输入 PDF 不存在</source>
        <translation>入力 PDF が存在しません</translation>
    </message>
    <message>
        <source>无法启动 Python：</source>
        <translation>Python を起動できません：</translation>
    </message>
    <message>
        <source>PDF 增强转换超时或已取消</source>
        <translation>PDF 拡張変換がタイムアウトしたか、キャンセルされました</translation>
    </message>
    <message>
        <source>pdf2docx 转换失败</source>
        <translation>pdf2docx 変換に失敗しました</translation>
    </message>
    <message>
        <source>未找到 Python，请安装 Python 3.9+ 并加入 PATH</source>
        <translation>Python が見つかりません。Python 3.9 以降をインストールして PATH に追加してください</translation>
    </message>
    <message>
        <source>未找到 paddle_ocr_worker.py</source>
        <translation>paddle_ocr_worker.py が見つかりません</translation>
    </message>
    <message>
        <source>已检测到本地 PP-OCR ONNX 模型，需安装: pip install rapidocr-onnxruntime</source>
        <translation>ローカルの PP-OCR ONNX モデルを検出しました。インストールが必要: pip install rapidocr-onnxruntime</translation>
    </message>
    <message>
        <source>文件为空（0 字节），无法转换</source>
        <translation>ファイルが空（0 バイト）のため変換できません</translation>
    </message>
    <message>
        <source>文件受密码保护，无法转换</source>
        <translation>ファイルはパスワードで保護されているため変換できません</translation>
    </message>
    <message>
        <source>压缩后的文件（%1）没有比原文件（%2）更小</source>
        <translation>圧縮後のファイル（%1）は元のファイル（%2）より小さくなりません</translation>
    </message>
    <message>
        <source>无法识别扫描页的文字：%1</source>
        <translation>スキャンページの文字を認識できません：%1</translation>
    </message>
    <message>
        <source>第 %1 页未能识别文字：%2</source>
        <translation>%1 ページの文字を認識できませんでした：%2</translation>
    </message>
    <message>
        <source>未找到 LibreOffice</source>
        <translation>LibreOffice が見つかりません</translation>
    </message>
    <message>
        <source>无法创建临时目录</source>
        <translation>一時フォルダーを作成できません</translation>
    </message>
    <message>
        <source>无法读取输入文件</source>
        <translation>入力ファイルを読み込めません</translation>
    </message>
    <message>
        <source>LibreOffice 启动失败</source>
        <translation>LibreOffice を起動できませんでした</translation>
    </message>
    <message>
        <source>LibreOffice 转换超时</source>
        <translation>LibreOffice の変換がタイムアウトしました</translation>
    </message>
    <message>
        <source>LibreOffice 转换已取消</source>
        <translation>LibreOffice の変換を取り消しました</translation>
    </message>
    <message>
        <source>LibreOffice 输出不是有效 PDF</source>
        <translation>LibreOffice の出力は有効な PDF ではありません</translation>
    </message>
    <message>
        <source>LibreOffice 生成的 PDF 无法打开</source>
        <translation>LibreOffice が作成した PDF を開けません</translation>
    </message>
    <message>
        <source>无法写出输出文件</source>
        <translation>出力ファイルを書き込めません</translation>
    </message>
    <message>
        <source>LibreOffice 无法打开此文件（文件可能已损坏、受密码保护或格式不受支持）</source>
        <translation>LibreOffice はこのファイルを開けませんでした（破損している、パスワードで保護されている、または対応していない形式の可能性があります）</translation>
    </message>
    <message>
        <source>LibreOffice 未生成输出文件</source>
        <translation>LibreOffice は出力ファイルを作成しませんでした</translation>
    </message>
    <message>
        <source>老式 .doc 需要 LibreOffice，但 LibreOffice 不可用：请安装 LibreOffice，或在 Word 中另存为 .docx 后再转 PDF</source>
        <translation>旧形式の .doc には LibreOffice が必要ですが、利用できません。LibreOffice をインストールするか、Word で .docx として保存してから PDF に変換してください</translation>
    </message>
    <message>
        <source>LibreOffice: %1
内置引擎: %2</source>
        <translation>LibreOffice: %1
内蔵エンジン: %2</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>通常のファイルではありません</translation>
    </message>
</context>
</TS>
