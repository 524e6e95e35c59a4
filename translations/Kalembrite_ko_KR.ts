<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>ConvErrors</name>
    <message>
        <source>输入文件不存在: </source>
        <translation>입력 파일이 없습니다: </translation>
    </message>
    <message>
        <source>无法解析 DOCX 文件</source>
        <translation>DOCX 파일을 분석할 수 없습니다</translation>
    </message>
    <message>
        <source>无法解析 PPTX 文件</source>
        <translation>PPTX 파일을 분석할 수 없습니다</translation>
    </message>
    <message>
        <source>无法解析 XLSX 文件</source>
        <translation>XLSX 파일을 분석할 수 없습니다</translation>
    </message>
    <message>
        <source>无法生成 PDF 文件</source>
        <translation>PDF 파일을 생성할 수 없습니다</translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation>PDF를 생성할 수 없습니다</translation>
    </message>
    <message>
        <source>无法生成 DOCX 文件</source>
        <translation>DOCX 파일을 생성할 수 없습니다</translation>
    </message>
    <message>
        <source>无法生成 XLSX 文件</source>
        <translation>XLSX 파일을 생성할 수 없습니다</translation>
    </message>
    <message>
        <source>无法生成 PPTX 文件</source>
        <translation>PPTX 파일을 생성할 수 없습니다</translation>
    </message>
    <message>
        <source>无法创建输出文件: </source>
        <translation>출력 파일을 만들 수 없습니다: </translation>
    </message>
    <message>
        <source>第 %1 页</source>
        <translation>%1페이지</translation>
    </message>
    <message>
        <source>合并图片为PDF的功能尚未提供</source>
        <translation>이미지를 하나의 PDF로 병합하는 기능은 아직 제공되지 않습니다</translation>
    </message>
    <message>
        <source>内置的 Office 转 PDF 引擎尚未提供</source>
        <translation>내장 Office→PDF 엔진은 아직 제공되지 않습니다</translation>
    </message>
    <message>
        <source>OCR 图片不存在</source>
        <translation>OCR 이미지가 없습니다</translation>
    </message>
    <message>
        <source>无法向 PaddleOCR 进程发送请求</source>
        <translation>PaddleOCR 프로세스에 요청을 보낼 수 없습니다</translation>
    </message>
    <message>
        <source>PaddleOCR 响应超时，请确认已安装: pip install paddleocr paddlepaddle</source>
        <translation>PaddleOCR 응답 시간이 초과되었습니다. 설치를 확인하세요: pip install paddleocr paddlepaddle</translation>
    </message>
    <message>
        <source>PaddleOCR 返回无效数据</source>
        <translation>PaddleOCR가 잘못된 데이터를 반환했습니다</translation>
    </message>
    <message>
        <source>PaddleOCR 识别失败</source>
        <translation>PaddleOCR 인식에 실패했습니다</translation>
    </message>
    <message>
        <source>PaddleOCR 环境未就绪</source>
        <translation>PaddleOCR 환경이 준비되지 않았습니다</translation>
    </message>
    <message>
        <source>无法启动 PaddleOCR 进程: </source>
        <translation>PaddleOCR 프로세스를 시작할 수 없습니다: </translation>
    </message>
    <message>
        <source>OCR 启动超时。请执行: pip install rapidocr-onnxruntime</source>
        <translation>OCR 시작 시간이 초과되었습니다. 실행하세요: pip install rapidocr-onnxruntime</translation>
    </message>
    <message>
        <source>PaddleOCR 启动超时。请执行: pip install paddlepaddle paddleocr</source>
        <translation>PaddleOCR 시작 시간이 초과되었습니다. 실행하세요: pip install paddlepaddle paddleocr</translation>
    </message>
    <message>
        <source>PaddleOCR worker 初始化失败</source>
        <translation>PaddleOCR worker 초기화에 실패했습니다</translation>
    </message>
    <message>
        <source>OCR 渲染 PDF 页失败</source>
        <translation>OCR용 PDF 페이지 렌더링에 실패했습니다</translation>
    </message>
    <message>
        <source>OCR 编码 PNG 失败</source>
        <translation>OCR용 PNG 인코딩에 실패했습니다</translation>
    </message>
    <message>
        <source>无法创建 OCR 临时目录</source>
        <translation>OCR 임시 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>无法写入 OCR 临时图片</source>
        <translation>OCR 임시 이미지를 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>无效的 PDF 页</source>
        <translation>잘못된 PDF 페이지</translation>
    </message>
    <message>
        <source>GIF 文件提交失败</source>
        <translation>GIF 파일을 확정하지 못했습니다</translation>
    </message>
    <message>
        <source>HEIC 图像数据无效</source>
        <translation>HEIC 이미지 데이터가 잘못되었습니다</translation>
    </message>
    <message>
        <source>HEIC 解码失败: %1</source>
        <translation>HEIC 디코딩 실패: %1</translation>
    </message>
    <message>
        <source>ICO 文件提交失败</source>
        <translation>ICO 파일을 확정하지 못했습니다</translation>
    </message>
    <message>
        <source>PDF 压缩失败</source>
        <translation>PDF 압축 실패</translation>
    </message>
    <message>
        <source>PDF 文件生成失败</source>
        <translation>PDF 파일 생성 실패</translation>
    </message>
    <message>
        <source>PDF 没有可压缩的页面</source>
        <translation>PDF에 압축할 페이지가 없습니다</translation>
    </message>
    <message>
        <source>TGA RLE 数据不完整</source>
        <translation>TGA RLE 데이터가 불완전합니다</translation>
    </message>
    <message>
        <source>TGA 头损坏</source>
        <translation>TGA 헤더가 손상되었습니다</translation>
    </message>
    <message>
        <source>TGA 尺寸无效</source>
        <translation>TGA 크기가 잘못되었습니다</translation>
    </message>
    <message>
        <source>TGA 文件过短</source>
        <translation>TGA 파일이 너무 짧습니다</translation>
    </message>
    <message>
        <source>TIFF 像素格式设置失败</source>
        <translation>TIFF 픽셀 형식을 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>TIFF 帧初始化失败</source>
        <translation>TIFF 프레임 초기화 실패</translation>
    </message>
    <message>
        <source>TIFF 帧提交失败</source>
        <translation>TIFF 프레임을 확정하지 못했습니다</translation>
    </message>
    <message>
        <source>TIFF 文件提交失败</source>
        <translation>TIFF 파일을 확정하지 못했습니다</translation>
    </message>
    <message>
        <source>WebP 像素格式设置失败</source>
        <translation>WebP 픽셀 형식을 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>WebP 帧初始化失败</source>
        <translation>WebP 프레임 초기화 실패</translation>
    </message>
    <message>
        <source>WebP 帧提交失败</source>
        <translation>WebP 프레임을 확정하지 못했습니다</translation>
    </message>
    <message>
        <source>WebP 文件提交失败</source>
        <translation>WebP 파일을 확정하지 못했습니다</translation>
    </message>
    <message>
        <source>不支持的 TGA RLE 格式</source>
        <translation>지원되지 않는 TGA RLE 형식</translation>
    </message>
    <message>
        <source>不支持的 TGA 像素格式</source>
        <translation>지원되지 않는 TGA 픽셀 형식</translation>
    </message>
    <message>
        <source>不支持的 TGA 类型</source>
        <translation>지원되지 않는 TGA 유형</translation>
    </message>
    <message>
        <source>保存 GIF 失败：已尝试 WIC 与 Qt 插件（qgif.dll）。</source>
        <translation>GIF 저장 실패: WIC와 Qt 플러그인(qgif.dll)을 시도했습니다.</translation>
    </message>
    <message>
        <source>保存 ICO 失败：已尝试 WIC 与 Qt 插件（qico.dll）。</source>
        <translation>ICO 저장 실패: WIC와 Qt 플러그인(qico.dll)을 시도했습니다.</translation>
    </message>
    <message>
        <source>保存 TGA 失败：内置编码与 Qt 插件（qtga.dll）均未成功。</source>
        <translation>TGA 저장 실패: 내장 인코더와 Qt 플러그인(qtga.dll) 모두 실패했습니다.</translation>
    </message>
    <message>
        <source>保存 TIFF 失败：缺少 Qt TIFF 插件（qtiff.dll）。 Windows 下已尝试 WIC，亦未成功。</source>
        <translation>TIFF 저장 실패: Qt TIFF 플러그인(qtiff.dll)이 없습니다. WIC도 시도했지만 실패했습니다.</translation>
    </message>
    <message>
        <source>保存 WebP 失败：缺少 Qt WebP 插件（qwebp.dll）。 Windows 下已尝试 WIC，亦未成功（需 Windows 10 1809+）。</source>
        <translation>WebP 저장 실패: Qt WebP 플러그인(qwebp.dll)이 없습니다. WIC도 시도했지만 실패했습니다(Windows 10 1809 이상 필요).</translation>
    </message>
    <message>
        <source>保存图片失败: </source>
        <translation>이미지 저장 실패: </translation>
    </message>
    <message>
        <source>像素格式设置失败</source>
        <translation>픽셀 형식을 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message>
        <source>写入 TGA 失败</source>
        <translation>TGA 쓰기 실패</translation>
    </message>
    <message>
        <source>写入 TIFF 像素失败</source>
        <translation>TIFF 픽셀 쓰기 실패</translation>
    </message>
    <message>
        <source>写入 WebP 像素失败</source>
        <translation>WebP 픽셀 쓰기 실패</translation>
    </message>
    <message>
        <source>写入像素失败</source>
        <translation>픽셀 쓰기 실패</translation>
    </message>
    <message>
        <source>图像为空</source>
        <translation>이미지가 비어 있습니다</translation>
    </message>
    <message>
        <source>图片尺寸无效</source>
        <translation>이미지 크기가 잘못되었습니다</translation>
    </message>
    <message>
        <source>图片无帧数据</source>
        <translation>이미지에 프레임 데이터가 없습니다</translation>
    </message>
    <message>
        <source>帧提交失败</source>
        <translation>프레임을 확정하지 못했습니다</translation>
    </message>
    <message>
        <source>无法创建 GIF 编码器</source>
        <translation>GIF 인코더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>无法创建 ICO 编码器</source>
        <translation>ICO 인코더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>无法创建 PDF 文件</source>
        <translation>PDF 파일을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>无法创建 TIFF 帧</source>
        <translation>TIFF 프레임을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>无法创建 TIFF 编码器</source>
        <translation>TIFF 인코더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>无法创建 WebP 帧</source>
        <translation>WebP 프레임을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>无法创建 WebP 编码器（需 Windows 10 1809 或更高版本）</source>
        <translation>WebP 인코더를 만들 수 없습니다(Windows 10 1809 이상 필요)</translation>
    </message>
    <message>
        <source>无法创建新的 PDF 页面</source>
        <translation>새 PDF 페이지를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>无法创建编码帧</source>
        <translation>인코딩 프레임을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>无法初始化 HEIF 解码器</source>
        <translation>HEIF 디코더를 초기화할 수 없습니다</translation>
    </message>
    <message>
        <source>无法加载 HEIC/HEIF 图片</source>
        <translation>HEIC/HEIF 이미지를 불러올 수 없습니다</translation>
    </message>
    <message>
        <source>无法加载 HEIC/HEIF: %1</source>
        <translation>HEIC/HEIF를 불러올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>无法加载图片: %1 (%2)</source>
        <translation>이미지를 불러올 수 없습니다: %1 (%2)</translation>
    </message>
    <message>
        <source>无法加载图片文件: </source>
        <translation>이미지 파일을 불러올 수 없습니다: </translation>
    </message>
    <message>
        <source>无法加载第 %1 页</source>
        <translation>%1페이지를 불러올 수 없습니다</translation>
    </message>
    <message>
        <source>无法打开 HEIC/HEIF 文件: %1</source>
        <translation>HEIC/HEIF 파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>PDF 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>无法打开 TGA 文件</source>
        <translation>TGA 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>无法打开输出文件</source>
        <translation>출력 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>无法构建 QImage</source>
        <translation>QImage를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>无法解码 TGA 像素</source>
        <translation>TGA 픽셀을 디코딩할 수 없습니다</translation>
    </message>
    <message>
        <source>无法读取 HEIC 主图像: %1</source>
        <translation>HEIC 기본 이미지를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>无法读取图片帧</source>
        <translation>이미지 프레임을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>没有可转换的图片</source>
        <translation>변환할 이미지가 없습니다</translation>
    </message>
    <message>
        <source>渲染第 %1 页失败</source>
        <translation>%1페이지 렌더링 실패</translation>
    </message>
    <message>
        <source>用户已取消</source>
        <translation>사용자가 취소했습니다</translation>
    </message>
    <message>
        <source>编码帧初始化失败</source>
        <translation>인코딩 프레임 초기화 실패</translation>
    </message>
    <message>
        <source>WebM 需要 VP8/VP9 编码器（libvpx），当前 FFmpeg 未包含 libvpx。</source>
        <translation>WebM에는 VP8/VP9 인코더(libvpx)가 필요하지만 현재 FFmpeg에는 libvpx가 포함되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>ffmpeg 未生成有效输出文件</source>
        <translation>ffmpeg가 유효한 출력 파일을 만들지 못했습니다</translation>
    </message>
    <message>
        <source>ffmpeg 转换失败: </source>
        <translation>ffmpeg 변환 실패: </translation>
    </message>
    <message>
        <source>ffmpeg 长时间没有进展，已终止</source>
        <translation>ffmpeg가 오랫동안 진행되지 않아 종료했습니다</translation>
    </message>
    <message>
        <source>外部 ffmpeg 回退：带视频的任务请使用 WebM，或确保内置 FFmpeg 编码器可用。</source>
        <translation>외부 ffmpeg 대체: 동영상이 있는 작업은 WebM을 사용하거나 내장 FFmpeg 인코더를 사용할 수 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>找不到GIF编码器</source>
        <translation>GIF 인코더를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>找不到视频流</source>
        <translation>동영상 스트림을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>找不到视频编码器</source>
        <translation>동영상 인코더를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>找不到视频解码器</source>
        <translation>동영상 디코더를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>找不到音频流</source>
        <translation>오디오 스트림을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>找不到音频编码器</source>
        <translation>오디오 인코더를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>找不到音频解码器</source>
        <translation>오디오 디코더를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>无法写入文件头: </source>
        <translation>파일 헤더를 쓸 수 없습니다: </translation>
    </message>
    <message>
        <source>无法创建GIF输出上下文: </source>
        <translation>GIF 출력 컨텍스트를 만들 수 없습니다: </translation>
    </message>
    <message>
        <source>无法创建图像缩放上下文</source>
        <translation>이미지 크기 조정 컨텍스트를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>无法创建视频缩放上下文</source>
        <translation>동영상 크기 조정 컨텍스트를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>无法创建输出上下文: </source>
        <translation>출력 컨텍스트를 만들 수 없습니다: </translation>
    </message>
    <message>
        <source>无法创建音频 FIFO</source>
        <translation>오디오 FIFO를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>无法初始化音频重采样</source>
        <translation>오디오 리샘플링을 초기화할 수 없습니다</translation>
    </message>
    <message>
        <source>无法启动 ffmpeg: </source>
        <translation>ffmpeg을 시작할 수 없습니다: </translation>
    </message>
    <message>
        <source>无法打开 libvpx 编码器: </source>
        <translation>libvpx 인코더를 열 수 없습니다: </translation>
    </message>
    <message>
        <source>无法打开GIF编码器: </source>
        <translation>GIF 인코더를 열 수 없습니다: </translation>
    </message>
    <message>
        <source>无法打开视频编码器: </source>
        <translation>동영상 인코더를 열 수 없습니다: </translation>
    </message>
    <message>
        <source>无法打开视频解码器: </source>
        <translation>동영상 디코더를 열 수 없습니다: </translation>
    </message>
    <message>
        <source>无法打开输入文件: </source>
        <translation>입력 파일을 열 수 없습니다: </translation>
    </message>
    <message>
        <source>无法打开输出文件: </source>
        <translation>출력 파일을 열 수 없습니다: </translation>
    </message>
    <message>
        <source>无法打开音频编码器: </source>
        <translation>오디오 인코더를 열 수 없습니다: </translation>
    </message>
    <message>
        <source>无法打开音频解码器: </source>
        <translation>오디오 디코더를 열 수 없습니다: </translation>
    </message>
    <message>
        <source>无法获取流信息: </source>
        <translation>스트림 정보를 가져올 수 없습니다: </translation>
    </message>
    <message>
        <source>无法覆盖已有输出文件，请关闭占用该文件的程序后重试</source>
        <translation>기존 출력 파일을 덮어쓸 수 없습니다. 이 파일을 사용 중인 프로그램을 닫은 뒤 다시 시도하세요</translation>
    </message>
    <message>
        <source>未找到 ffmpeg.exe。</source>
        <translation>ffmpeg.exe를 찾을 수 없습니다. </translation>
    </message>
    <message>
        <source>未指定有效的音视频转换参数</source>
        <translation>유효한 오디오/동영상 변환 설정이 지정되지 않았습니다</translation>
    </message>
    <message>
        <source>视频中没有可写入 GIF 的画面</source>
        <translation>동영상에 GIF로 쓸 수 있는 화면이 없습니다</translation>
    </message>
    <message>
        <source>视频画面尺寸无效</source>
        <translation>동영상 화면 크기가 잘못되었습니다</translation>
    </message>
    <message>
        <source>请使用包含 libvpx 的 FFmpeg 版本。</source>
        <translation>libvpx가 포함된 FFmpeg 빌드를 사용하세요.</translation>
    </message>
    <message>
        <source>请将完整版 ffmpeg 放到程序目录或其 tools 子目录，或加入系统 PATH。</source>
        <translation>전체 버전 ffmpeg을 프로그램 폴더나 그 tools 하위 폴더에 두거나 시스템 PATH에 추가하세요.</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>변환이 취소되었습니다</translation>
    </message>
    <message>
        <source>输出文件无效或为空</source>
        <translation>출력 파일이 잘못되었거나 비어 있습니다</translation>
    </message>
    <message>
        <source>（MP3 需要包含 libmp3lame 的 FFmpeg，或在程序旁放置 ffmpeg 程序）</source>
        <translation> (MP3에는 libmp3lame이 포함된 FFmpeg 또는 프로그램 옆의 ffmpeg 프로그램이 필요합니다)</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>디스크 공간이 부족합니다</translation>
    </message>
    <message>
        <source>文件超过目标磁盘允许的大小</source>
        <translation>파일이 대상 디스크에서 허용하는 크기를 초과합니다</translation>
    </message>
    <message>
        <source>输出文件夹是只读的</source>
        <translation>출력 폴더가 읽기 전용입니다</translation>
    </message>
    <message>
        <source>没有写入输出文件夹的权限</source>
        <translation>출력 폴더에 쓸 권한이 없습니다</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>파일 이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>输出位置已有同名文件夹</source>
        <translation>출력 위치에 같은 이름의 폴더가 이미 있습니다</translation>
    </message>
    <message>
        <source>输出文件夹不存在</source>
        <translation>출력 폴더가 없습니다</translation>
    </message>
    <message>
        <source>无法写入输出文件：%1</source>
        <translation>출력 파일을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>输出中没有任何视频帧：输入的视频数据无法解码</source>
        <translation>출력에 비디오 프레임이 없습니다: 입력의 비디오 데이터를 디코딩할 수 없습니다</translation>
    </message>
    <message>
        <source>输出中没有任何音频采样：输入的音频数据无法解码</source>
        <translation>출력에 오디오 샘플이 없습니다: 입력의 오디오 데이터를 디코딩할 수 없습니다</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>파일이 불완전하거나 손상되었습니다</translation>
    </message>
    <message>
        <source>文件不完整或已损坏：%1</source>
        <translation>파일이 불완전하거나 손상되었습니다: %1</translation>
    </message>
    <message>
        <source>内置引擎未能绘制文档中的任何文字或图片</source>
        <translation>내장 엔진이 문서의 텍스트나 그림을 하나도 그리지 못했습니다</translation>
    </message>
    <message>
        <source>文件为空（0 字节）：%1</source>
        <translation>파일이 비어 있습니다(0바이트): %1</translation>
    </message>
    <message>
        <source>TGA 调色板无效</source>
        <translation>TGA 색상표가 잘못되었습니다</translation>
    </message>
    <message>
        <source>图片过大（%1 × %2 像素），超出可处理的范围</source>
        <translation>그림이 너무 큽니다(%1 × %2 픽셀). 처리할 수 있는 범위를 넘습니다</translation>
    </message>
    <message>
        <source>不是可识别的图片格式，或是本程序不支持的图片变体</source>
        <translation>인식할 수 있는 그림 형식이 아니거나 이 프로그램이 지원하지 않는 변형입니다</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>图片数据已损坏或不完整</source>
        <translation>그림 데이터가 손상되었거나 잘렸습니다</translation>
    </message>
    <message>
        <source>无符号整数</source>
        <translation>부호 없는 정수</translation>
    </message>
    <message>
        <source>有符号整数</source>
        <translation>부호 있는 정수</translation>
    </message>
    <message>
        <source>浮点数</source>
        <translation>부동 소수점</translation>
    </message>
    <message>
        <source>复数或未知类型</source>
        <translation>복소수 또는 알 수 없는 형식</translation>
    </message>
    <message>
        <source>无压缩</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>不支持的 TIFF 变体：每像素 %1 个样本，每个样本 %2 位（%3），压缩方式 %4</source>
        <translation>지원하지 않는 TIFF 변형: 픽셀당 샘플 %1개, 샘플당 %2비트(%3), 압축 방식 %4</translation>
    </message>
    <message>
        <source>部分内容未能绘制（WMF/EMF 图片、图表或绘图）</source>
        <translation>일부 내용을 그리지 못했습니다(WMF/EMF 그림, 차트 또는 그리기 개체)</translation>
    </message>
    <message>
        <source>工作簿过大：单元格或文字超出可转换的上限</source>
        <translation>통합 문서가 너무 큽니다: 셀 또는 텍스트가 변환 가능한 한도를 초과합니다</translation>
    </message>
    <message>
        <source>不支持播放列表或文件列表作为输入</source>
        <translation>재생 목록이나 파일 목록은 입력으로 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>画面过大（%1 × %2 像素），超出可转换的上限</source>
        <translation>화면이 너무 큽니다(%1 × %2 픽셀). 변환 가능한 한도를 초과합니다</translation>
    </message>
    <message>
        <source>未找到 ffmpeg 程序。</source>
        <translation>ffmpeg 프로그램을 찾을 수 없습니다. </translation>
    </message>
    <message>
        <source>请安装 ffmpeg（Debian：apt install ffmpeg），或将它放到程序目录或其 tools 子目录中。</source>
        <translation>ffmpeg을 설치하거나(Debian: apt install ffmpeg) 프로그램 폴더나 그 tools 하위 폴더에 두세요.</translation>
    </message>
</context>
<context>
    <name>ConvertPage</name>
    <message>
        <source>视频格式转换</source>
        <translation>동영상 형식 변환</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>동영상을 GIF로</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>동영상을 오디오로</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF를 동영상으로</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>동영상 압축</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>오디오 형식 변환</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>오디오 압축</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>이미지 형식 변환</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>이미지 압축</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF를 이미지로</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF를 Word로</translation>
    </message>
    <message>
        <source>PDF转 Excel</source>
        <translation>PDF를 Excel로</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF를 PPT로</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF를 TXT로</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF를 HTML로</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>PDF 압축</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>이미지를 PDF로</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word를 PDF로</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel을 PDF로</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT를 PDF로</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word를 Excel로</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word를 PPT로</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word를 HTML로</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel을 Word로</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT를 Word로</translation>
    </message>
    <message>
        <source>格式转换</source>
        <translation>형식 변환</translation>
    </message>
    <message>
        <source>所有视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;MP4 文件 (*.mp4);;AVI 文件 (*.avi);;MKV 文件 (*.mkv);;MOV 文件 (*.mov);;WMV 文件 (*.wmv);;FLV 文件 (*.flv);;WebM 文件 (*.webm);;GIF 文件 (*.gif);;</source>
        <translation>모든 동영상 파일 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;MP4 파일 (*.mp4);;AVI 파일 (*.avi);;MKV 파일 (*.mkv);;MOV 파일 (*.mov);;WMV 파일 (*.wmv);;FLV 파일 (*.flv);;WebM 파일 (*.webm);;GIF 파일 (*.gif);;</translation>
    </message>
    <message>
        <source>所有音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;MP3 文件 (*.mp3);;AAC 文件 (*.aac);;WAV 文件 (*.wav);;FLAC 文件 (*.flac);;OGG 文件 (*.ogg);;WMA 文件 (*.wma);;M4A 文件 (*.m4a);;</source>
        <translation>모든 오디오 파일 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;MP3 파일 (*.mp3);;AAC 파일 (*.aac);;WAV 파일 (*.wav);;FLAC 파일 (*.flac);;OGG 파일 (*.ogg);;WMA 파일 (*.wma);;M4A 파일 (*.m4a);;</translation>
    </message>
    <message>
        <source>所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;WebP 文件 (*.webp);;GIF 文件 (*.gif);;HEIC 文件 (*.heic *.heif);;ICO 文件 (*.ico);;</source>
        <translation>모든 이미지 파일 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;JPEG 파일 (*.jpg *.jpeg);;PNG 파일 (*.png);;BMP 파일 (*.bmp);;TIFF 파일 (*.tif *.tiff);;WebP 파일 (*.webp);;GIF 파일 (*.gif);;HEIC 파일 (*.heic *.heif);;ICO 파일 (*.ico);;</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf);;</source>
        <translation>PDF 파일 (*.pdf);;</translation>
    </message>
    <message>
        <source>所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;HEIC 文件 (*.heic *.heif);;</source>
        <translation>모든 이미지 파일 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;JPEG 파일 (*.jpg *.jpeg);;PNG 파일 (*.png);;BMP 파일 (*.bmp);;TIFF 파일 (*.tif *.tiff);;HEIC 파일 (*.heic *.heif);;</translation>
    </message>
    <message>
        <source>Excel 文件 (*.xlsx);;</source>
        <translation>Excel 파일 (*.xlsx);;</translation>
    </message>
    <message>
        <source>PowerPoint 文件 (*.pptx);;</source>
        <translation>PowerPoint 파일 (*.pptx);;</translation>
    </message>
    <message>
        <source>Word 文件 (*.docx);;</source>
        <translation>Word 파일 (*.docx);;</translation>
    </message>
    <message>
        <source>所有支持的文件 (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;文档文件 (*.pdf *.docx *.xlsx *.pptx);;图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;</source>
        <translation>지원되는 모든 파일 (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;문서 파일 (*.pdf *.docx *.xlsx *.pptx);;이미지 파일 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;동영상 파일 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;오디오 파일 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>返回主界面</source>
        <translation>홈으로 돌아가기</translation>
    </message>
    <message>
        <source>拖放文件到此处</source>
        <translation>여기에 파일을 끌어다 놓으세요</translation>
    </message>
    <message>
        <source>或点击「添加文件」</source>
        <translation>또는 &quot;파일 추가&quot;를 클릭</translation>
    </message>
    <message>
        <source>导出格式</source>
        <translation>출력 형식</translation>
    </message>
    <message>
        <source>输出质量</source>
        <translation>출력 품질</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>高清</source>
        <translation>고화질</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>拼接成一张图片</source>
        <translation>하나의 이미지로 합치기</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>DPI修改</source>
        <translation>DPI 변경</translation>
    </message>
    <message>
        <source>不调整</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>输出宽度</source>
        <translation>출력 너비</translation>
    </message>
    <message>
        <source>原始尺寸</source>
        <translation>원본 크기</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <source>质量</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>OCR识别(PaddleOCR)</source>
        <translation>OCR 인식(PaddleOCR)</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>중국어 및 영어</translation>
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
        <translation>모드</translation>
    </message>
    <message>
        <source>文字优先</source>
        <translation>텍스트 우선</translation>
    </message>
    <message>
        <source>版式优先</source>
        <translation>레이아웃 우선</translation>
    </message>
    <message>
        <source>PDF密码</source>
        <translation>PDF 암호</translation>
    </message>
    <message>
        <source>加密PDF可选</source>
        <translation>암호화 PDF용</translation>
    </message>
    <message>
        <source>页码</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>起</source>
        <translation>처음</translation>
    </message>
    <message>
        <source>止</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>출력 폴더</translation>
    </message>
    <message>
        <source>默认与源文件相同目录</source>
        <translation>기본값: 원본 파일과 같은 폴더</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>출력 폴더 선택</translation>
    </message>
    <message>
        <source>合并为一个PDF</source>
        <translation>하나의 PDF로 병합</translation>
    </message>
    <message>
        <source>压缩质量</source>
        <translation>압축 품질</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>크기(픽셀)</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>比特率</source>
        <translation>비트레이트</translation>
    </message>
    <message>
        <source>页数</source>
        <translation>페이지 수</translation>
    </message>
    <message>
        <source>用于扫描件/图片型 PDF。需 Python 3.9+。
若 exe 旁 models\ocr 已有 det.onnx / rec.onnx / ppocr_keys_v1.txt</source>
        <translation>스캔 또는 이미지형 PDF용입니다. Python 3.9+ 필요.
exe 옆 models\ocr 에 det.onnx / rec.onnx / ppocr_keys_v1.txt 가 있으면</translation>
    </message>
    <message>
        <source>：
  pip install rapidocr-onnxruntime
否则使用 PaddleOCR：
  pip install paddlepaddle paddleocr</source>
        <translation>:
  pip install rapidocr-onnxruntime
그렇지 않으면 PaddleOCR 사용:
  pip install paddlepaddle paddleocr</translation>
    </message>
    <message>
        <source>停止转换</source>
        <translation>변환 중지</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>변환 시작</translation>
    </message>
    <message>
        <source>支持格式：%1</source>
        <translation>지원 형식: %1</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>当前转换类型没有可识别的输入格式</source>
        <translation>현재 변환 유형에는 인식 가능한 입력 형식이 없습니다</translation>
    </message>
    <message>
        <source> 等</source>
        <translation> 등</translation>
    </message>
    <message>
        <source>在文件夹 &quot;%1&quot; 中未找到支持的文件。

当前支持的格式: %2</source>
        <translation>폴더 &quot;%1&quot;에서 지원되는 파일을 찾지 못했습니다.

지원 형식: %2</translation>
    </message>
    <message>
        <source>没有可添加的文件。请确认文件类型与当前转换功能匹配。</source>
        <translation>추가할 파일이 없습니다. 파일 형식이 현재 변환 기능과 맞는지 확인하세요.</translation>
    </message>
    <message>
        <source>打开原始文件</source>
        <translation>원본 파일 열기</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>출력 폴더 열기</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>파일이 없습니다: %1</translation>
    </message>
    <message>
        <source>目录不存在：%1</source>
        <translation>폴더가 없습니다: %1</translation>
    </message>
    <message>
        <source>请先添加要转换的文件</source>
        <translation>먼저 변환할 파일을 추가하세요</translation>
    </message>
    <message>
        <source>OCR 不可用</source>
        <translation>OCR을 사용할 수 없음</translation>
    </message>
    <message>
        <source>%1

请安装依赖后重试：
pip install -r ocr/requirements.txt
（需已安装 Python 3.9+）</source>
        <translation>%1

종속 항목을 설치한 후 다시 시도하세요:
pip install -r ocr/requirements.txt
(Python 3.9+ 설치 필요)</translation>
    </message>
    <message>
        <source>请先勾选列表中要转换的文件（或添加新文件）</source>
        <translation>목록에서 변환할 파일을 선택하세요(또는 새 파일 추가)</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>✓ 完成</source>
        <translation>✓ 완료</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>正在停止...</source>
        <translation>중지하는 중...</translation>
    </message>
    <message>
        <source>转换已停止。
成功: %1 个
失败: %2 个</source>
        <translation>변환이 중지되었습니다.
성공: %1개
실패: %2개</translation>
    </message>
    <message>
        <source>转换完成。
成功: %1 个
失败: %2 个</source>
        <translation>변환이 완료되었습니다.
성공: %1개
실패: %2개</translation>
    </message>
    <message>
        <source>转换结果</source>
        <translation>변환 결과</translation>
    </message>
    <message>
        <source>⚠ 完成</source>
        <translation>⚠ 완료</translation>
    </message>
    <message>
        <source>已跳过 %1 个文件（%2）：“%3”不支持此类文件</source>
        <translation>파일 %1개를 건너뛰었습니다(%2): "%3"은(는) 이 유형의 파일을 지원하지 않습니다</translation>
    </message>
    <message>
        <source>已跳过 %1：“%2”不支持此类文件</source>
        <translation>%1 파일을 건너뛰었습니다: "%2"은(는) 이 유형의 파일을 지원하지 않습니다</translation>
    </message>
    <message>
        <source>默认输出到：%1</source>
        <translation>기본 출력 위치: %1</translation>
    </message>
    <message>
        <source>清除所选目录</source>
        <translation>선택한 폴더 지우기</translation>
    </message>
    <message>
        <source>OCR识别(Tesseract)</source>
        <translation>OCR 인식(Tesseract)</translation>
    </message>
    <message>
        <source>用于扫描件/图片型 PDF。需要 python3 与 tesseract 及其语言包
（Debian：tesseract-ocr、tesseract-ocr-chi-sim、tesseract-ocr-chi-tra、tesseract-ocr-jpn、tesseract-ocr-kor）</source>
        <translation>스캔 또는 이미지 전용 PDF용입니다. python3와 tesseract 및 언어 팩이 필요합니다
(Debian: tesseract-ocr, tesseract-ocr-chi-sim, tesseract-ocr-chi-tra, tesseract-ocr-jpn, tesseract-ocr-kor)</translation>
    </message>
    <message>
        <source>%1

请安装依赖后重试：
python3，以及 tesseract 与所需语言包
（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）</source>
        <translation>%1

필요한 구성 요소를 설치한 후 다시 시도하세요:
python3, 그리고 tesseract와 필요한 언어 팩
(Debian: apt install tesseract-ocr tesseract-ocr-kor)</translation>
    </message>
    <message>
        <source>转换失败：%1</source>
        <translation>변환 실패: %1</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>选择转换功能</source>
        <translation>변환 기능 선택</translation>
    </message>
    <message>
        <source>视频格式转换</source>
        <translation>동영상 변환</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>오디오 변환</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>이미지 변환</translation>
    </message>
    <message>
        <source>PDF转文件</source>
        <translation>PDF에서 변환</translation>
    </message>
    <message>
        <source>文件转PDF</source>
        <translation>PDF로 변환</translation>
    </message>
    <message>
        <source>Word转换</source>
        <translation>Office 변환</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>동영상→GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>동영상→오디오</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF→동영상</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>동영상 압축</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>오디오 압축</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>이미지 압축</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF→이미지</translation>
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
        <translation>PDF 압축</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>이미지→PDF</translation>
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
        <translation>파일</translation>
    </message>
    <message>
        <source>添加文件...</source>
        <translation>파일 추가...</translation>
    </message>
    <message>
        <source>添加文件夹...</source>
        <translation>폴더 추가...</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>设置...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>添加文件夹</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>목록 비우기</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>转换完成后自动关闭系统</source>
        <translation>변환 완료 후 시스템 종료</translation>
    </message>
    <message>
        <source>Kalembrite 批量转换已完成，系统将在 60 秒后关闭。</source>
        <translation>Kalembrite 일괄 변환이 완료되었습니다. 60초 후 시스템이 종료됩니다.</translation>
    </message>
    <message>
        <source>已计划在 60 秒后关闭系统（可在 cmd 中执行 shutdown /a 取消）</source>
        <translation>60초 후 시스템 종료가 예약되었습니다(cmd에서 shutdown /a를 실행하면 취소됩니다)</translation>
    </message>
    <message>
        <source>已计划在 60 秒后关闭系统（可在终端中执行 shutdown -c 取消）</source>
        <translation>60초 후 시스템 종료가 예약되었습니다(터미널에서 shutdown -c를 실행하면 취소됩니다)</translation>
    </message>
    <message>
        <source>无法启动系统关机，请检查权限</source>
        <translation>시스템 종료를 시작할 수 없습니다. 권한을 확인하세요.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>请先在主界面选择一项转换功能。</source>
        <translation>먼저 홈 화면에서 변환 기능을 선택하세요.</translation>
    </message>
    <message>
        <source>关于 Kalembrite</source>
        <translation>Kalembrite 정보</translation>
    </message>
    <message>
        <source>Kalembrite
本地格式转换工具。

OCR（可选）：需安装 Python 与 PaddleOCR。
pip install -r Kalembrite/ocr/requirements.txt</source>
        <translation>Kalembrite
로컬 파일 형식 변환 도구.

OCR(선택): Python과 PaddleOCR이 필요합니다.
pip install -r Kalembrite/ocr/requirements.txt</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Kalembrite
本地格式转换工具。

OCR（可选）：需安装 python3 与 tesseract 及其语言包。
（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）</source>
        <translation>Kalembrite
로컬 파일 형식 변환 도구입니다.

OCR(선택): python3와 tesseract 및 언어 팩이 필요합니다.
(Debian: apt install tesseract-ocr tesseract-ocr-kor)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>默认输出目录</source>
        <translation>기본 출력 폴더</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message>
        <source>默认 OCR 语言</source>
        <translation>기본 OCR 언어</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>会话内记住 PDF 密码</source>
        <translation>세션 동안 PDF 암호 기억</translation>
    </message>
    <message>
        <source>写入日志文件（logs/）</source>
        <translation>로그 파일 기록(logs/)</translation>
    </message>
    <message>
        <source>Office 转 PDF 时优先使用 LibreOffice（优先 exe 旁 LibreOffice\ 绿色版；失败时用内置引擎）</source>
        <translation>Office를 PDF로 변환할 때 LibreOffice 우선 사용(exe 옆 LibreOffice\ 포터블 버전 우선, 실패 시 내장 엔진)</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>중국어와 영어</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>중국어 번체</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Office 转 PDF 时优先使用 LibreOffice（先找程序旁的 LibreOffice，再找已安装的；失败时用内置引擎）</source>
        <translation>Office를 PDF로 변환할 때 LibreOffice 우선 사용(프로그램 옆의 LibreOffice, 그다음 설치된 LibreOffice; 실패 시 내장 엔진)</translation>
    </message>
</context>
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>지원되지 않는 변환 유형입니다</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>변환에 실패했습니다</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>내장 변환 실패: %1
고급 변환(pdf2docx)도 실패: %2</translation>
    </message>
    <message>
        <source>输入或输出路径无效</source>
        <translation>입력 또는 출력 경로가 잘못되었습니다</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>不是有效的 PDF，或文件已损坏</source>
        <translation>올바른 PDF가 아니거나 파일이 손상되었습니다</translation>
    </message>
    <message>
        <source>PDF 已加密，请输入正确密码</source>
        <translation>PDF가 암호화되어 있습니다. 올바른 암호를 입력하세요</translation>
    </message>
    <message>
        <source>PDF 安全设置不允许打开</source>
        <translation>PDF 보안 설정으로 인해 열 수 없습니다</translation>
    </message>
    <message>
        <source>PDF 页面数据无效</source>
        <translation>PDF 페이지 데이터가 잘못되었습니다</translation>
    </message>
    <message>
        <source>打开失败（错误码 %1）</source>
        <translation>열기 실패(오류 코드 %1)</translation>
    </message>
    <message>
        <source>内部错误：缺少缓冲区</source>
        <translation>내부 오류: 버퍼가 없습니다</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>파일이 없습니다: %1</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>文件为空或读取失败</source>
        <translation>파일이 비어 있거나 읽지 못했습니다</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>PDF 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>PDF 文件没有页面</source>
        <translation>PDF 파일에 페이지가 없습니다</translation>
    </message>
    <message>
        <source>页码范围无效</source>
        <translation>페이지 범위가 잘못되었습니다</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>변환이 취소되었습니다</translation>
    </message>
    <message>
        <source>文件过大，无法打开</source>
        <translation>파일이 너무 커서 열 수 없습니다</translation>
    </message>
    <message>
        <source>无法解析 Office 文件（可能不是有效的 OOXML，或文件已损坏）</source>
        <translation>Office 파일을 분석할 수 없습니다(올바른 OOXML이 아니거나 파일이 손상되었을 수 있습니다)</translation>
    </message>
    <message>
        <source>写入容器已打开</source>
        <translation>출력 패키지가 이미 열려 있습니다</translation>
    </message>
    <message>
        <source>写入容器未打开</source>
        <translation>출력 패키지가 열려 있지 않습니다</translation>
    </message>
    <message>
        <source>无法创建临时输出文件</source>
        <translation>임시 출력 파일을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>无法覆盖已有文件：%1</source>
        <translation>기존 파일을 덮어쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>无法写入输出文件：%1</source>
        <translation>출력 파일에 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>未找到 PDF 增强转换脚本（tools/pdf2docx_convert.py）或 Python。</source>
        <translation>PDF 고급 변환 스크립트(tools/pdf2docx_convert.py) 또는 Python을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>输入 PDF 不存在</source>
        <translation>입력 PDF가 없습니다</translation>
    </message>
    <message>
        <source>无法启动 Python：</source>
        <translation>Python을 시작할 수 없습니다: </translation>
    </message>
    <message>
        <source>PDF 增强转换超时或已取消</source>
        <translation>PDF 고급 변환 시간이 초과되었거나 취소되었습니다</translation>
    </message>
    <message>
        <source>pdf2docx 转换失败</source>
        <translation>pdf2docx 변환에 실패했습니다</translation>
    </message>
    <message>
        <source>未找到 Python，请安装 Python 3.9+ 并加入 PATH</source>
        <translation>Python을 찾을 수 없습니다. Python 3.9+를 설치하고 PATH에 추가하세요</translation>
    </message>
    <message>
        <source>未找到 paddle_ocr_worker.py</source>
        <translation>paddle_ocr_worker.py를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>已检测到本地 PP-OCR ONNX 模型，需安装: pip install rapidocr-onnxruntime</source>
        <translation>로컬 PP-OCR ONNX 모델이 감지되었습니다. 설치 필요: pip install rapidocr-onnxruntime</translation>
    </message>
    <message>
        <source>文件为空（0 字节），无法转换</source>
        <translation>파일이 비어 있어(0바이트) 변환할 수 없습니다</translation>
    </message>
    <message>
        <source>文件受密码保护，无法转换</source>
        <translation>파일이 암호로 보호되어 있어 변환할 수 없습니다</translation>
    </message>
    <message>
        <source>压缩后的文件（%1）没有比原文件（%2）更小</source>
        <translation>압축된 파일(%1)이 원본 파일(%2)보다 작지 않습니다</translation>
    </message>
    <message>
        <source>无法识别扫描页的文字：%1</source>
        <translation>스캔한 페이지의 텍스트를 인식할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>第 %1 页未能识别文字：%2</source>
        <translation>%1페이지의 텍스트를 인식하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>未找到 LibreOffice</source>
        <translation>LibreOffice를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>无法创建临时目录</source>
        <translation>임시 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>无法读取输入文件</source>
        <translation>입력 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>LibreOffice 启动失败</source>
        <translation>LibreOffice를 시작하지 못했습니다</translation>
    </message>
    <message>
        <source>LibreOffice 转换超时</source>
        <translation>LibreOffice 변환 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>LibreOffice 转换已取消</source>
        <translation>LibreOffice 변환이 취소되었습니다</translation>
    </message>
    <message>
        <source>LibreOffice 输出不是有效 PDF</source>
        <translation>LibreOffice 출력이 올바른 PDF가 아닙니다</translation>
    </message>
    <message>
        <source>LibreOffice 生成的 PDF 无法打开</source>
        <translation>LibreOffice가 만든 PDF를 열 수 없습니다</translation>
    </message>
    <message>
        <source>无法写出输出文件</source>
        <translation>출력 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>LibreOffice 无法打开此文件（文件可能已损坏、受密码保护或格式不受支持）</source>
        <translation>LibreOffice가 이 파일을 열 수 없습니다(파일이 손상되었거나 암호로 보호되었거나 지원되지 않는 형식일 수 있습니다)</translation>
    </message>
    <message>
        <source>LibreOffice 未生成输出文件</source>
        <translation>LibreOffice가 출력 파일을 만들지 않았습니다</translation>
    </message>
    <message>
        <source>老式 .doc 需要 LibreOffice，但 LibreOffice 不可用：请安装 LibreOffice，或在 Word 中另存为 .docx 后再转 PDF</source>
        <translation>이전 형식 .doc에는 LibreOffice가 필요하지만 사용할 수 없습니다. LibreOffice를 설치하거나 Word에서 .docx로 저장한 후 PDF로 변환하세요</translation>
    </message>
    <message>
        <source>LibreOffice: %1
内置引擎: %2</source>
        <translation>LibreOffice: %1
내장 엔진: %2</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
</context>
</TS>
