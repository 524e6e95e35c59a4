<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>ConvErrors</name>
    <message>
        <source>输入文件不存在: </source>
        <translation>Input file does not exist: </translation>
    </message>
    <message>
        <source>无法解析 DOCX 文件</source>
        <translation>Cannot parse the DOCX file</translation>
    </message>
    <message>
        <source>无法解析 PPTX 文件</source>
        <translation>Cannot parse the PPTX file</translation>
    </message>
    <message>
        <source>无法解析 XLSX 文件</source>
        <translation>Cannot parse the XLSX file</translation>
    </message>
    <message>
        <source>无法生成 PDF 文件</source>
        <translation>Cannot create the PDF file</translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation>Cannot create the PDF</translation>
    </message>
    <message>
        <source>无法生成 DOCX 文件</source>
        <translation>Cannot create the DOCX file</translation>
    </message>
    <message>
        <source>无法生成 XLSX 文件</source>
        <translation>Cannot create the XLSX file</translation>
    </message>
    <message>
        <source>无法生成 PPTX 文件</source>
        <translation>Cannot create the PPTX file</translation>
    </message>
    <message>
        <source>无法创建输出文件: </source>
        <translation>Cannot create the output file: </translation>
    </message>
    <message>
        <source>第 %1 页</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>合并图片为PDF的功能尚未提供</source>
        <translation>Merging images into one PDF is not available yet</translation>
    </message>
    <message>
        <source>内置的 Office 转 PDF 引擎尚未提供</source>
        <translation>The built-in Office to PDF engine is not available yet</translation>
    </message>
    <message>
        <source>OCR 图片不存在</source>
        <translation>OCR image does not exist</translation>
    </message>
    <message>
        <source>无法向 PaddleOCR 进程发送请求</source>
        <translation>Cannot send the request to the PaddleOCR process</translation>
    </message>
    <message>
        <source>PaddleOCR 响应超时，请确认已安装: pip install paddleocr paddlepaddle</source>
        <translation>PaddleOCR did not answer in time; make sure it is installed: pip install paddleocr paddlepaddle</translation>
    </message>
    <message>
        <source>PaddleOCR 返回无效数据</source>
        <translation>PaddleOCR returned invalid data</translation>
    </message>
    <message>
        <source>PaddleOCR 识别失败</source>
        <translation>PaddleOCR recognition failed</translation>
    </message>
    <message>
        <source>PaddleOCR 环境未就绪</source>
        <translation>The PaddleOCR environment is not ready</translation>
    </message>
    <message>
        <source>无法启动 PaddleOCR 进程: </source>
        <translation>Cannot start the PaddleOCR process: </translation>
    </message>
    <message>
        <source>OCR 启动超时。请执行: pip install rapidocr-onnxruntime</source>
        <translation>OCR start-up timed out. Run: pip install rapidocr-onnxruntime</translation>
    </message>
    <message>
        <source>PaddleOCR 启动超时。请执行: pip install paddlepaddle paddleocr</source>
        <translation>PaddleOCR start-up timed out. Run: pip install paddlepaddle paddleocr</translation>
    </message>
    <message>
        <source>PaddleOCR worker 初始化失败</source>
        <translation>The PaddleOCR worker failed to initialise</translation>
    </message>
    <message>
        <source>OCR 渲染 PDF 页失败</source>
        <translation>OCR could not render the PDF page</translation>
    </message>
    <message>
        <source>OCR 编码 PNG 失败</source>
        <translation>OCR could not encode the PNG image</translation>
    </message>
    <message>
        <source>无法创建 OCR 临时目录</source>
        <translation>Cannot create the OCR temporary folder</translation>
    </message>
    <message>
        <source>无法写入 OCR 临时图片</source>
        <translation>Cannot write the OCR temporary image</translation>
    </message>
    <message>
        <source>无效的 PDF 页</source>
        <translation>Invalid PDF page</translation>
    </message>
    <message>
        <source>GIF 文件提交失败</source>
        <translation>Failed to commit the GIF file</translation>
    </message>
    <message>
        <source>HEIC 图像数据无效</source>
        <translation>Invalid HEIC image data</translation>
    </message>
    <message>
        <source>HEIC 解码失败: %1</source>
        <translation>HEIC decoding failed: %1</translation>
    </message>
    <message>
        <source>ICO 文件提交失败</source>
        <translation>Failed to commit the ICO file</translation>
    </message>
    <message>
        <source>PDF 压缩失败</source>
        <translation>PDF compression failed</translation>
    </message>
    <message>
        <source>PDF 文件生成失败</source>
        <translation>Failed to create the PDF file</translation>
    </message>
    <message>
        <source>PDF 没有可压缩的页面</source>
        <translation>The PDF has no pages to compress</translation>
    </message>
    <message>
        <source>TGA RLE 数据不完整</source>
        <translation>Incomplete TGA RLE data</translation>
    </message>
    <message>
        <source>TGA 头损坏</source>
        <translation>Damaged TGA header</translation>
    </message>
    <message>
        <source>TGA 尺寸无效</source>
        <translation>Invalid TGA dimensions</translation>
    </message>
    <message>
        <source>TGA 文件过短</source>
        <translation>TGA file too short</translation>
    </message>
    <message>
        <source>TIFF 像素格式设置失败</source>
        <translation>Failed to set the TIFF pixel format</translation>
    </message>
    <message>
        <source>TIFF 帧初始化失败</source>
        <translation>Failed to initialise the TIFF frame</translation>
    </message>
    <message>
        <source>TIFF 帧提交失败</source>
        <translation>Failed to commit the TIFF frame</translation>
    </message>
    <message>
        <source>TIFF 文件提交失败</source>
        <translation>Failed to commit the TIFF file</translation>
    </message>
    <message>
        <source>WebP 像素格式设置失败</source>
        <translation>Failed to set the WebP pixel format</translation>
    </message>
    <message>
        <source>WebP 帧初始化失败</source>
        <translation>Failed to initialise the WebP frame</translation>
    </message>
    <message>
        <source>WebP 帧提交失败</source>
        <translation>Failed to commit the WebP frame</translation>
    </message>
    <message>
        <source>WebP 文件提交失败</source>
        <translation>Failed to commit the WebP file</translation>
    </message>
    <message>
        <source>不支持的 TGA RLE 格式</source>
        <translation>Unsupported TGA RLE format</translation>
    </message>
    <message>
        <source>不支持的 TGA 像素格式</source>
        <translation>Unsupported TGA pixel format</translation>
    </message>
    <message>
        <source>不支持的 TGA 类型</source>
        <translation>Unsupported TGA type</translation>
    </message>
    <message>
        <source>保存 GIF 失败：已尝试 WIC 与 Qt 插件（qgif.dll）。</source>
        <translation>Saving GIF failed: tried the imaging component and the Qt plug-in (qgif.dll).</translation>
    </message>
    <message>
        <source>保存 ICO 失败：已尝试 WIC 与 Qt 插件（qico.dll）。</source>
        <translation>Saving ICO failed: tried the imaging component and the Qt plug-in (qico.dll).</translation>
    </message>
    <message>
        <source>保存 TGA 失败：内置编码与 Qt 插件（qtga.dll）均未成功。</source>
        <translation>Saving TGA failed: neither the built-in encoder nor the Qt plug-in (qtga.dll) succeeded.</translation>
    </message>
    <message>
        <source>保存 TIFF 失败：缺少 Qt TIFF 插件（qtiff.dll）。 Windows 下已尝试 WIC，亦未成功。</source>
        <translation>Saving TIFF failed: the Qt TIFF plug-in (qtiff.dll) is missing. The imaging component was tried as well, without success.</translation>
    </message>
    <message>
        <source>保存 WebP 失败：缺少 Qt WebP 插件（qwebp.dll）。 Windows 下已尝试 WIC，亦未成功（需 Windows 10 1809+）。</source>
        <translation>Saving WebP failed: the Qt WebP plug-in (qwebp.dll) is missing. The imaging component was tried as well, without success (needs Windows 10 1809+).</translation>
    </message>
    <message>
        <source>保存图片失败: </source>
        <translation>Failed to save the image: </translation>
    </message>
    <message>
        <source>像素格式设置失败</source>
        <translation>Failed to set the pixel format</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>写入 TGA 失败</source>
        <translation>Failed to write the TGA file</translation>
    </message>
    <message>
        <source>写入 TIFF 像素失败</source>
        <translation>Failed to write the TIFF pixels</translation>
    </message>
    <message>
        <source>写入 WebP 像素失败</source>
        <translation>Failed to write the WebP pixels</translation>
    </message>
    <message>
        <source>写入像素失败</source>
        <translation>Failed to write the pixels</translation>
    </message>
    <message>
        <source>图像为空</source>
        <translation>The image is empty</translation>
    </message>
    <message>
        <source>图片尺寸无效</source>
        <translation>Invalid image dimensions</translation>
    </message>
    <message>
        <source>图片无帧数据</source>
        <translation>The image has no frames</translation>
    </message>
    <message>
        <source>帧提交失败</source>
        <translation>Failed to commit the frame</translation>
    </message>
    <message>
        <source>无法创建 GIF 编码器</source>
        <translation>Cannot create the GIF encoder</translation>
    </message>
    <message>
        <source>无法创建 ICO 编码器</source>
        <translation>Cannot create the ICO encoder</translation>
    </message>
    <message>
        <source>无法创建 PDF 文件</source>
        <translation>Cannot create the PDF file</translation>
    </message>
    <message>
        <source>无法创建 TIFF 帧</source>
        <translation>Cannot create the TIFF frame</translation>
    </message>
    <message>
        <source>无法创建 TIFF 编码器</source>
        <translation>Cannot create the TIFF encoder</translation>
    </message>
    <message>
        <source>无法创建 WebP 帧</source>
        <translation>Cannot create the WebP frame</translation>
    </message>
    <message>
        <source>无法创建 WebP 编码器（需 Windows 10 1809 或更高版本）</source>
        <translation>Cannot create the WebP encoder (needs Windows 10 1809 or later)</translation>
    </message>
    <message>
        <source>无法创建新的 PDF 页面</source>
        <translation>Cannot create a new PDF page</translation>
    </message>
    <message>
        <source>无法创建编码帧</source>
        <translation>Cannot create the encoder frame</translation>
    </message>
    <message>
        <source>无法初始化 HEIF 解码器</source>
        <translation>Cannot initialise the HEIF decoder</translation>
    </message>
    <message>
        <source>无法加载 HEIC/HEIF 图片</source>
        <translation>Cannot load the HEIC/HEIF image</translation>
    </message>
    <message>
        <source>无法加载 HEIC/HEIF: %1</source>
        <translation>Cannot load HEIC/HEIF: %1</translation>
    </message>
    <message>
        <source>无法加载图片: %1 (%2)</source>
        <translation>Cannot load the image: %1 (%2)</translation>
    </message>
    <message>
        <source>无法加载图片文件: </source>
        <translation>Cannot load the image file: </translation>
    </message>
    <message>
        <source>无法加载第 %1 页</source>
        <translation>Cannot load page %1</translation>
    </message>
    <message>
        <source>无法打开 HEIC/HEIF 文件: %1</source>
        <translation>Cannot open the HEIC/HEIF file: %1</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>Cannot open the PDF file</translation>
    </message>
    <message>
        <source>无法打开 TGA 文件</source>
        <translation>Cannot open the TGA file</translation>
    </message>
    <message>
        <source>无法打开输出文件</source>
        <translation>Cannot open the output file</translation>
    </message>
    <message>
        <source>无法构建 QImage</source>
        <translation>Cannot build the QImage</translation>
    </message>
    <message>
        <source>无法解码 TGA 像素</source>
        <translation>Cannot decode the TGA pixels</translation>
    </message>
    <message>
        <source>无法读取 HEIC 主图像: %1</source>
        <translation>Cannot read the primary HEIC image: %1</translation>
    </message>
    <message>
        <source>无法读取图片帧</source>
        <translation>Cannot read the image frame</translation>
    </message>
    <message>
        <source>没有可转换的图片</source>
        <translation>No images to convert</translation>
    </message>
    <message>
        <source>渲染第 %1 页失败</source>
        <translation>Failed to render page %1</translation>
    </message>
    <message>
        <source>用户已取消</source>
        <translation>Cancelled by the user</translation>
    </message>
    <message>
        <source>编码帧初始化失败</source>
        <translation>Failed to initialise the encoder frame</translation>
    </message>
    <message>
        <source>WebM 需要 VP8/VP9 编码器（libvpx），当前 FFmpeg 未包含 libvpx。</source>
        <translation>WebM needs a VP8/VP9 encoder (libvpx); this FFmpeg does not include libvpx.</translation>
    </message>
    <message>
        <source>ffmpeg 未生成有效输出文件</source>
        <translation>ffmpeg did not produce a valid output file</translation>
    </message>
    <message>
        <source>ffmpeg 转换失败: </source>
        <translation>ffmpeg conversion failed: </translation>
    </message>
    <message>
        <source>ffmpeg 长时间没有进展，已终止</source>
        <translation>ffmpeg made no progress for a long time and was stopped</translation>
    </message>
    <message>
        <source>外部 ffmpeg 回退：带视频的任务请使用 WebM，或确保内置 FFmpeg 编码器可用。</source>
        <translation>External ffmpeg fallback: use WebM for jobs with video, or make sure the built-in FFmpeg encoders are available.</translation>
    </message>
    <message>
        <source>找不到GIF编码器</source>
        <translation>GIF encoder not found</translation>
    </message>
    <message>
        <source>找不到视频流</source>
        <translation>No video stream found</translation>
    </message>
    <message>
        <source>找不到视频编码器</source>
        <translation>Video encoder not found</translation>
    </message>
    <message>
        <source>找不到视频解码器</source>
        <translation>Video decoder not found</translation>
    </message>
    <message>
        <source>找不到音频流</source>
        <translation>No audio stream found</translation>
    </message>
    <message>
        <source>找不到音频编码器</source>
        <translation>Audio encoder not found</translation>
    </message>
    <message>
        <source>找不到音频解码器</source>
        <translation>Audio decoder not found</translation>
    </message>
    <message>
        <source>无法写入文件头: </source>
        <translation>Cannot write the file header: </translation>
    </message>
    <message>
        <source>无法创建GIF输出上下文: </source>
        <translation>Cannot create the GIF output context: </translation>
    </message>
    <message>
        <source>无法创建图像缩放上下文</source>
        <translation>Cannot create the image scaling context</translation>
    </message>
    <message>
        <source>无法创建视频缩放上下文</source>
        <translation>Cannot create the video scaling context</translation>
    </message>
    <message>
        <source>无法创建输出上下文: </source>
        <translation>Cannot create the output context: </translation>
    </message>
    <message>
        <source>无法创建音频 FIFO</source>
        <translation>Cannot create the audio FIFO</translation>
    </message>
    <message>
        <source>无法初始化音频重采样</source>
        <translation>Cannot initialise audio resampling</translation>
    </message>
    <message>
        <source>无法启动 ffmpeg: </source>
        <translation>Cannot start ffmpeg: </translation>
    </message>
    <message>
        <source>无法打开 libvpx 编码器: </source>
        <translation>Cannot open the libvpx encoder: </translation>
    </message>
    <message>
        <source>无法打开GIF编码器: </source>
        <translation>Cannot open the GIF encoder: </translation>
    </message>
    <message>
        <source>无法打开视频编码器: </source>
        <translation>Cannot open the video encoder: </translation>
    </message>
    <message>
        <source>无法打开视频解码器: </source>
        <translation>Cannot open the video decoder: </translation>
    </message>
    <message>
        <source>无法打开输入文件: </source>
        <translation>Cannot open the input file: </translation>
    </message>
    <message>
        <source>无法打开输出文件: </source>
        <translation>Cannot open the output file: </translation>
    </message>
    <message>
        <source>无法打开音频编码器: </source>
        <translation>Cannot open the audio encoder: </translation>
    </message>
    <message>
        <source>无法打开音频解码器: </source>
        <translation>Cannot open the audio decoder: </translation>
    </message>
    <message>
        <source>无法获取流信息: </source>
        <translation>Cannot read the stream information: </translation>
    </message>
    <message>
        <source>无法覆盖已有输出文件，请关闭占用该文件的程序后重试</source>
        <translation>Cannot replace the existing output file; close the program that is using it and try again</translation>
    </message>
    <message>
        <source>未找到 ffmpeg.exe。</source>
        <translation>ffmpeg was not found. </translation>
    </message>
    <message>
        <source>未指定有效的音视频转换参数</source>
        <translation>No valid audio/video conversion settings were given</translation>
    </message>
    <message>
        <source>视频中没有可写入 GIF 的画面</source>
        <translation>The video has no picture that could be written to the GIF</translation>
    </message>
    <message>
        <source>视频画面尺寸无效</source>
        <translation>The video&apos;s picture size is invalid</translation>
    </message>
    <message>
        <source>请使用包含 libvpx 的 FFmpeg 版本。</source>
        <translation>Please use an FFmpeg build that includes libvpx.</translation>
    </message>
    <message>
        <source>请将完整版 ffmpeg 放到程序目录或其 tools 子目录，或加入系统 PATH。</source>
        <translation>Put a full build of ffmpeg into the program folder or its tools subfolder, or onto the system PATH.</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>Conversion cancelled</translation>
    </message>
    <message>
        <source>输出文件无效或为空</source>
        <translation>The output file is invalid or empty</translation>
    </message>
    <message>
        <source>（MP3 需要包含 libmp3lame 的 FFmpeg，或在程序旁放置 ffmpeg 程序）</source>
        <translation> (MP3 needs an FFmpeg build with libmp3lame, or an ffmpeg program beside the application)</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <source>文件超过目标磁盘允许的大小</source>
        <translation>The file is larger than the target disk allows</translation>
    </message>
    <message>
        <source>输出文件夹是只读的</source>
        <translation>The output folder is read-only</translation>
    </message>
    <message>
        <source>没有写入输出文件夹的权限</source>
        <translation>No permission to write to the output folder</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <source>输出位置已有同名文件夹</source>
        <translation>A folder with the same name already exists at the output location</translation>
    </message>
    <message>
        <source>输出文件夹不存在</source>
        <translation>The output folder does not exist</translation>
    </message>
    <message>
        <source>无法写入输出文件：%1</source>
        <translation>Cannot write the output file: %1</translation>
    </message>
    <message>
        <source>输出中没有任何视频帧：输入的视频数据无法解码</source>
        <translation>The output holds no video frame: the input&apos;s video data cannot be decoded</translation>
    </message>
    <message>
        <source>输出中没有任何音频采样：输入的音频数据无法解码</source>
        <translation>The output holds no audio sample: the input&apos;s audio data cannot be decoded</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>The file is incomplete or damaged</translation>
    </message>
    <message>
        <source>文件不完整或已损坏：%1</source>
        <translation>The file is incomplete or damaged: %1</translation>
    </message>
    <message>
        <source>内置引擎未能绘制文档中的任何文字或图片</source>
        <translation>The built-in engine could not draw any text or picture of the document</translation>
    </message>
    <message>
        <source>文件为空（0 字节）：%1</source>
        <translation>The file is empty (0 bytes): %1</translation>
    </message>
    <message>
        <source>TGA 调色板无效</source>
        <translation>The TGA colour map is invalid</translation>
    </message>
    <message>
        <source>图片过大（%1 × %2 像素），超出可处理的范围</source>
        <translation>The picture is too large (%1 × %2 pixels) to be processed</translation>
    </message>
    <message>
        <source>不是可识别的图片格式，或是本程序不支持的图片变体</source>
        <translation>Not a recognised picture format, or a variant of it that this program does not read</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Cannot read the file</translation>
    </message>
    <message>
        <source>图片数据已损坏或不完整</source>
        <translation>The picture data is damaged or cut short</translation>
    </message>
    <message>
        <source>无符号整数</source>
        <translation>unsigned integers</translation>
    </message>
    <message>
        <source>有符号整数</source>
        <translation>signed integers</translation>
    </message>
    <message>
        <source>浮点数</source>
        <translation>floating point</translation>
    </message>
    <message>
        <source>复数或未知类型</source>
        <translation>complex or unknown type</translation>
    </message>
    <message>
        <source>无压缩</source>
        <translation>none</translation>
    </message>
    <message>
        <source>不支持的 TIFF 变体：每像素 %1 个样本，每个样本 %2 位（%3），压缩方式 %4</source>
        <translation>Unsupported TIFF variant: %1 samples per pixel, %2 bits per sample (%3), compression %4</translation>
    </message>
    <message>
        <source>部分内容未能绘制（WMF/EMF 图片、图表或绘图）</source>
        <translation>Some content could not be drawn (WMF/EMF pictures, charts or drawings)</translation>
    </message>
    <message>
        <source>工作簿过大：单元格或文字超出可转换的上限</source>
        <translation>The workbook is too large: its cells or text exceed what can be converted</translation>
    </message>
    <message>
        <source>不支持播放列表或文件列表作为输入</source>
        <translation>Playlists and lists of files are not accepted as input</translation>
    </message>
    <message>
        <source>画面过大（%1 × %2 像素），超出可转换的上限</source>
        <translation>The picture is too large (%1 × %2 pixels) to be converted</translation>
    </message>
    <message>
        <source>未找到 ffmpeg 程序。</source>
        <translation>The ffmpeg program was not found. </translation>
    </message>
    <message>
        <source>请安装 ffmpeg（Debian：apt install ffmpeg），或将它放到程序目录或其 tools 子目录中。</source>
        <translation>Install ffmpeg (Debian: apt install ffmpeg), or put it into the program folder or its tools subfolder.</translation>
    </message>
</context>
<context>
    <name>ConvertPage</name>
    <message>
        <source>视频格式转换</source>
        <translation>Video Format Conversion</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>Video to GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>Video to Audio</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF to Video</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>Video Compression</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>Audio Format Conversion</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>Audio Compression</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>Image Format Conversion</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>Image Compression</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF to Image</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF to Word</translation>
    </message>
    <message>
        <source>PDF转 Excel</source>
        <translation>PDF to Excel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF to PPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF to TXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF to HTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>PDF Compression</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>Image to PDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word to PDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel to PDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT to PDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word to Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word to PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word to HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel to Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT to Word</translation>
    </message>
    <message>
        <source>格式转换</source>
        <translation>Format Conversion</translation>
    </message>
    <message>
        <source>所有视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;MP4 文件 (*.mp4);;AVI 文件 (*.avi);;MKV 文件 (*.mkv);;MOV 文件 (*.mov);;WMV 文件 (*.wmv);;FLV 文件 (*.flv);;WebM 文件 (*.webm);;GIF 文件 (*.gif);;</source>
        <translation>All video files (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;MP4 files (*.mp4);;AVI files (*.avi);;MKV files (*.mkv);;MOV files (*.mov);;WMV files (*.wmv);;FLV files (*.flv);;WebM files (*.webm);;GIF files (*.gif);;</translation>
    </message>
    <message>
        <source>所有音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;MP3 文件 (*.mp3);;AAC 文件 (*.aac);;WAV 文件 (*.wav);;FLAC 文件 (*.flac);;OGG 文件 (*.ogg);;WMA 文件 (*.wma);;M4A 文件 (*.m4a);;</source>
        <translation>All audio files (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;MP3 files (*.mp3);;AAC files (*.aac);;WAV files (*.wav);;FLAC files (*.flac);;OGG files (*.ogg);;WMA files (*.wma);;M4A files (*.m4a);;</translation>
    </message>
    <message>
        <source>所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;WebP 文件 (*.webp);;GIF 文件 (*.gif);;HEIC 文件 (*.heic *.heif);;ICO 文件 (*.ico);;</source>
        <translation>All image files (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;JPEG files (*.jpg *.jpeg);;PNG files (*.png);;BMP files (*.bmp);;TIFF files (*.tif *.tiff);;WebP files (*.webp);;GIF files (*.gif);;HEIC files (*.heic *.heif);;ICO files (*.ico);;</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf);;</source>
        <translation>PDF files (*.pdf);;</translation>
    </message>
    <message>
        <source>所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;HEIC 文件 (*.heic *.heif);;</source>
        <translation>All image files (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;JPEG files (*.jpg *.jpeg);;PNG files (*.png);;BMP files (*.bmp);;TIFF files (*.tif *.tiff);;HEIC files (*.heic *.heif);;</translation>
    </message>
    <message>
        <source>Excel 文件 (*.xlsx);;</source>
        <translation>Excel files (*.xlsx);;</translation>
    </message>
    <message>
        <source>PowerPoint 文件 (*.pptx);;</source>
        <translation>PowerPoint files (*.pptx);;</translation>
    </message>
    <message>
        <source>Word 文件 (*.docx);;</source>
        <translation>Word files (*.docx);;</translation>
    </message>
    <message>
        <source>所有支持的文件 (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;文档文件 (*.pdf *.docx *.xlsx *.pptx);;图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;</source>
        <translation>All supported files (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;Documents (*.pdf *.docx *.xlsx *.pptx);;Images (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;Videos (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;Audio files (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>返回主界面</source>
        <translation>Back to Home</translation>
    </message>
    <message>
        <source>拖放文件到此处</source>
        <translation>Drop files here</translation>
    </message>
    <message>
        <source>或点击「添加文件」</source>
        <translation>or click &quot;Add Files&quot;</translation>
    </message>
    <message>
        <source>导出格式</source>
        <translation>Output format</translation>
    </message>
    <message>
        <source>输出质量</source>
        <translation>Output quality</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>高清</source>
        <translation>High</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>拼接成一张图片</source>
        <translation>Join into one image</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>DPI修改</source>
        <translation>Set DPI</translation>
    </message>
    <message>
        <source>不调整</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>输出宽度</source>
        <translation>Output width</translation>
    </message>
    <message>
        <source>原始尺寸</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>质量</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>OCR识别(PaddleOCR)</source>
        <translation>OCR (PaddleOCR)</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>Chinese &amp; English</translation>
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
        <translation>Mode</translation>
    </message>
    <message>
        <source>文字优先</source>
        <translation>Text first</translation>
    </message>
    <message>
        <source>版式优先</source>
        <translation>Layout first</translation>
    </message>
    <message>
        <source>PDF密码</source>
        <translation>PDF password</translation>
    </message>
    <message>
        <source>加密PDF可选</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>页码</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>起</source>
        <translation>First</translation>
    </message>
    <message>
        <source>止</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>Output folder</translation>
    </message>
    <message>
        <source>默认与源文件相同目录</source>
        <translation>Same folder as the source file by default</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>Choose output folder</translation>
    </message>
    <message>
        <source>合并为一个PDF</source>
        <translation>Merge into one PDF</translation>
    </message>
    <message>
        <source>压缩质量</source>
        <translation>Compression quality</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>比特率</source>
        <translation>Bit rate</translation>
    </message>
    <message>
        <source>页数</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>用于扫描件/图片型 PDF。需 Python 3.9+。
若 exe 旁 models\ocr 已有 det.onnx / rec.onnx / ppocr_keys_v1.txt</source>
        <translation>For scanned or image-only PDFs. Requires Python 3.9+.
If models\ocr beside the exe already holds det.onnx / rec.onnx / ppocr_keys_v1.txt</translation>
    </message>
    <message>
        <source>：
  pip install rapidocr-onnxruntime
否则使用 PaddleOCR：
  pip install paddlepaddle paddleocr</source>
        <translation>:
  pip install rapidocr-onnxruntime
otherwise use PaddleOCR:
  pip install paddlepaddle paddleocr</translation>
    </message>
    <message>
        <source>停止转换</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>支持格式：%1</source>
        <translation>Supported formats: %1</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>Add Files</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choose Folder</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>当前转换类型没有可识别的输入格式</source>
        <translation>The current conversion has no recognised input formats</translation>
    </message>
    <message>
        <source> 等</source>
        <translation> etc.</translation>
    </message>
    <message>
        <source>在文件夹 &quot;%1&quot; 中未找到支持的文件。

当前支持的格式: %2</source>
        <translation>No supported files were found in the folder &quot;%1&quot;.

Supported formats: %2</translation>
    </message>
    <message>
        <source>没有可添加的文件。请确认文件类型与当前转换功能匹配。</source>
        <translation>No files to add. Check that the file type matches the current conversion.</translation>
    </message>
    <message>
        <source>打开原始文件</source>
        <translation>Open source file</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>Open output folder</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>目录不存在：%1</source>
        <translation>Folder not found: %1</translation>
    </message>
    <message>
        <source>请先添加要转换的文件</source>
        <translation>Please add the files to convert first</translation>
    </message>
    <message>
        <source>OCR 不可用</source>
        <translation>OCR not available</translation>
    </message>
    <message>
        <source>%1

请安装依赖后重试：
pip install -r ocr/requirements.txt
（需已安装 Python 3.9+）</source>
        <translation>%1

Install the dependencies and try again:
pip install -r ocr/requirements.txt
(Python 3.9+ must be installed)</translation>
    </message>
    <message>
        <source>请先勾选列表中要转换的文件（或添加新文件）</source>
        <translation>Please tick the files to convert in the list (or add new files)</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>✓ 完成</source>
        <translation>✓ Done</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>正在停止...</source>
        <translation>Stopping...</translation>
    </message>
    <message>
        <source>转换已停止。
成功: %1 个
失败: %2 个</source>
        <translation>Conversion stopped.
Succeeded: %1
Failed: %2</translation>
    </message>
    <message>
        <source>转换完成。
成功: %1 个
失败: %2 个</source>
        <translation>Conversion finished.
Succeeded: %1
Failed: %2</translation>
    </message>
    <message>
        <source>转换结果</source>
        <translation>Conversion Result</translation>
    </message>
    <message>
        <source>⚠ 完成</source>
        <translation>⚠ Done</translation>
    </message>
    <message>
        <source>已跳过 %1 个文件（%2）：“%3”不支持此类文件</source>
        <translation>Skipped %1 files (%2): "%3" does not take files of this type</translation>
    </message>
    <message>
        <source>已跳过 %1：“%2”不支持此类文件</source>
        <translation>Skipped %1: "%2" does not take files of this type</translation>
    </message>
    <message>
        <source>默认输出到：%1</source>
        <translation>Default: %1</translation>
    </message>
    <message>
        <source>清除所选目录</source>
        <translation>Clear the chosen folder</translation>
    </message>
    <message>
        <source>OCR识别(Tesseract)</source>
        <translation>OCR (Tesseract)</translation>
    </message>
    <message>
        <source>用于扫描件/图片型 PDF。需要 python3 与 tesseract 及其语言包
（Debian：tesseract-ocr、tesseract-ocr-chi-sim、tesseract-ocr-chi-tra、tesseract-ocr-jpn、tesseract-ocr-kor）</source>
        <translation>For scanned or image-only PDFs. Needs python3 and tesseract with its language packs
(Debian: tesseract-ocr, tesseract-ocr-chi-sim, tesseract-ocr-chi-tra, tesseract-ocr-jpn, tesseract-ocr-kor)</translation>
    </message>
    <message>
        <source>%1

请安装依赖后重试：
python3，以及 tesseract 与所需语言包
（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）</source>
        <translation>%1

Install what it needs and try again:
python3, and tesseract with the language packs you need
(Debian: apt install tesseract-ocr tesseract-ocr-chi-sim)</translation>
    </message>
    <message>
        <source>转换失败：%1</source>
        <translation>Conversion failed: %1</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>选择转换功能</source>
        <translation>Choose a conversion</translation>
    </message>
    <message>
        <source>视频格式转换</source>
        <translation>Convert video</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>Convert audio</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>Convert image</translation>
    </message>
    <message>
        <source>PDF转文件</source>
        <translation>From PDF</translation>
    </message>
    <message>
        <source>文件转PDF</source>
        <translation>To PDF</translation>
    </message>
    <message>
        <source>Word转换</source>
        <translation>Office conversion</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>Video to GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>Video to audio</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF to video</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>Compress video</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>Compress audio</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>Compress image</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF to image</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF to Word</translation>
    </message>
    <message>
        <source>PDF转Excel</source>
        <translation>PDF to Excel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF to PPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF to TXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF to HTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>Compress PDF</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>Image to PDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word to PDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel to PDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT to PDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word to Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word to PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word to HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel to Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT to Word</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>添加文件...</source>
        <translation>Add files...</translation>
    </message>
    <message>
        <source>添加文件夹...</source>
        <translation>Add folder...</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>设置...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>Add files</translation>
    </message>
    <message>
        <source>添加文件夹</source>
        <translation>Add folder</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>Clear list</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>转换完成后自动关闭系统</source>
        <translation>Shut down when conversion finishes</translation>
    </message>
    <message>
        <source>Kalembrite 批量转换已完成，系统将在 60 秒后关闭。</source>
        <translation>Kalembrite has finished the batch conversion. The system will shut down in 60 seconds.</translation>
    </message>
    <message>
        <source>已计划在 60 秒后关闭系统（可在 cmd 中执行 shutdown /a 取消）</source>
        <translation>Shutdown scheduled in 60 seconds (run shutdown /a in cmd to cancel)</translation>
    </message>
    <message>
        <source>已计划在 60 秒后关闭系统（可在终端中执行 shutdown -c 取消）</source>
        <translation>Shutdown scheduled in 60 seconds (run shutdown -c in a terminal to cancel)</translation>
    </message>
    <message>
        <source>无法启动系统关机，请检查权限</source>
        <translation>Could not start the system shutdown. Please check your permissions.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>请先在主界面选择一项转换功能。</source>
        <translation>Please choose a conversion on the home page first.</translation>
    </message>
    <message>
        <source>关于 Kalembrite</source>
        <translation>About Kalembrite</translation>
    </message>
    <message>
        <source>Kalembrite
本地格式转换工具。

OCR（可选）：需安装 Python 与 PaddleOCR。
pip install -r Kalembrite/ocr/requirements.txt</source>
        <translation>Kalembrite
File conversion on your own computer.

OCR (optional): requires Python and PaddleOCR.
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
A local file format converter.

OCR (optional): needs python3 and tesseract with its language packs.
(Debian: apt install tesseract-ocr tesseract-ocr-chi-sim)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>默认输出目录</source>
        <translation>Default output folder</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>默认 OCR 语言</source>
        <translation>Default OCR language</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>会话内记住 PDF 密码</source>
        <translation>Remember PDF passwords for this session</translation>
    </message>
    <message>
        <source>写入日志文件（logs/）</source>
        <translation>Write a log file (logs/)</translation>
    </message>
    <message>
        <source>Office 转 PDF 时优先使用 LibreOffice（优先 exe 旁 LibreOffice\ 绿色版；失败时用内置引擎）</source>
        <translation>Prefer LibreOffice for Office to PDF (a portable LibreOffice\ beside the exe first; built-in engine on failure)</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>Chinese and English</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>Traditional Chinese</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Office 转 PDF 时优先使用 LibreOffice（先找程序旁的 LibreOffice，再找已安装的；失败时用内置引擎）</source>
        <translation>Prefer LibreOffice for Office to PDF (one beside the program first, then an installed one; built-in engine on failure)</translation>
    </message>
</context>
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>Unsupported conversion type</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Conversion failed</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>Built-in conversion failed: %1
Enhanced conversion (pdf2docx) also failed: %2</translation>
    </message>
    <message>
        <source>输入或输出路径无效</source>
        <translation>Invalid input or output path</translation>
    </message>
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
        <translation>The PDF&apos;s security settings do not allow opening it</translation>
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
        <source>文件过大，无法打开</source>
        <translation>The file is too large to open</translation>
    </message>
    <message>
        <source>无法解析 Office 文件（可能不是有效的 OOXML，或文件已损坏）</source>
        <translation>Cannot parse the Office file (it may not be valid OOXML, or the file is damaged)</translation>
    </message>
    <message>
        <source>写入容器已打开</source>
        <translation>The output package is already open</translation>
    </message>
    <message>
        <source>写入容器未打开</source>
        <translation>The output package is not open</translation>
    </message>
    <message>
        <source>无法创建临时输出文件</source>
        <translation>Cannot create the temporary output file</translation>
    </message>
    <message>
        <source>无法覆盖已有文件：%1</source>
        <translation>Cannot replace the existing file: %1</translation>
    </message>
    <message>
        <source>无法写入输出文件：%1</source>
        <translation>Cannot write the output file: %1</translation>
    </message>
    <message>
        <source>未找到 PDF 增强转换脚本（tools/pdf2docx_convert.py）或 Python。</source>
        <translation>The enhanced PDF conversion script (tools/pdf2docx_convert.py) or Python was not found.</translation>
    </message>
    <message>
        <source>输入 PDF 不存在</source>
        <translation>The input PDF does not exist</translation>
    </message>
    <message>
        <source>无法启动 Python：</source>
        <translation>Cannot start Python: </translation>
    </message>
    <message>
        <source>PDF 增强转换超时或已取消</source>
        <translation>The enhanced PDF conversion timed out or was cancelled</translation>
    </message>
    <message>
        <source>pdf2docx 转换失败</source>
        <translation>pdf2docx conversion failed</translation>
    </message>
    <message>
        <source>未找到 Python，请安装 Python 3.9+ 并加入 PATH</source>
        <translation>Python not found. Install Python 3.9+ and add it to PATH</translation>
    </message>
    <message>
        <source>未找到 paddle_ocr_worker.py</source>
        <translation>paddle_ocr_worker.py not found</translation>
    </message>
    <message>
        <source>已检测到本地 PP-OCR ONNX 模型，需安装: pip install rapidocr-onnxruntime</source>
        <translation>Local PP-OCR ONNX models found; install: pip install rapidocr-onnxruntime</translation>
    </message>
    <message>
        <source>文件为空（0 字节），无法转换</source>
        <translation>The file is empty (0 bytes) and cannot be converted</translation>
    </message>
    <message>
        <source>文件受密码保护，无法转换</source>
        <translation>The file is protected by a password and cannot be converted</translation>
    </message>
    <message>
        <source>压缩后的文件（%1）没有比原文件（%2）更小</source>
        <translation>The compressed file (%1) is not smaller than the original (%2)</translation>
    </message>
    <message>
        <source>无法识别扫描页的文字：%1</source>
        <translation>The text of the scanned pages could not be recognised: %1</translation>
    </message>
    <message>
        <source>第 %1 页未能识别文字：%2</source>
        <translation>The text of page %1 was not recognised: %2</translation>
    </message>
    <message>
        <source>未找到 LibreOffice</source>
        <translation>LibreOffice not found</translation>
    </message>
    <message>
        <source>无法创建临时目录</source>
        <translation>Cannot create a temporary folder</translation>
    </message>
    <message>
        <source>无法读取输入文件</source>
        <translation>Cannot read the input file</translation>
    </message>
    <message>
        <source>LibreOffice 启动失败</source>
        <translation>LibreOffice failed to start</translation>
    </message>
    <message>
        <source>LibreOffice 转换超时</source>
        <translation>LibreOffice conversion timed out</translation>
    </message>
    <message>
        <source>LibreOffice 转换已取消</source>
        <translation>LibreOffice conversion cancelled</translation>
    </message>
    <message>
        <source>LibreOffice 输出不是有效 PDF</source>
        <translation>LibreOffice's output is not a valid PDF</translation>
    </message>
    <message>
        <source>LibreOffice 生成的 PDF 无法打开</source>
        <translation>The PDF made by LibreOffice cannot be opened</translation>
    </message>
    <message>
        <source>无法写出输出文件</source>
        <translation>Cannot write the output file</translation>
    </message>
    <message>
        <source>LibreOffice 无法打开此文件（文件可能已损坏、受密码保护或格式不受支持）</source>
        <translation>LibreOffice could not open this file (it may be damaged, password-protected or of an unsupported format)</translation>
    </message>
    <message>
        <source>LibreOffice 未生成输出文件</source>
        <translation>LibreOffice produced no output file</translation>
    </message>
    <message>
        <source>老式 .doc 需要 LibreOffice，但 LibreOffice 不可用：请安装 LibreOffice，或在 Word 中另存为 .docx 后再转 PDF</source>
        <translation>An old .doc file needs LibreOffice, which is not available: install LibreOffice, or save the file as .docx in Word and convert that</translation>
    </message>
    <message>
        <source>LibreOffice: %1
内置引擎: %2</source>
        <translation>LibreOffice: %1
Built-in engine: %2</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>not a regular file</translation>
    </message>
</context>
</TS>
