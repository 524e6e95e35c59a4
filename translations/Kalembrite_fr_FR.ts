<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>ConvErrors</name>
    <message>
        <source>输入文件不存在: </source>
        <translation>Le fichier d&apos;entrée n&apos;existe pas : </translation>
    </message>
    <message>
        <source>无法解析 DOCX 文件</source>
        <translation>Impossible d&apos;analyser le fichier DOCX</translation>
    </message>
    <message>
        <source>无法解析 PPTX 文件</source>
        <translation>Impossible d&apos;analyser le fichier PPTX</translation>
    </message>
    <message>
        <source>无法解析 XLSX 文件</source>
        <translation>Impossible d&apos;analyser le fichier XLSX</translation>
    </message>
    <message>
        <source>无法生成 PDF 文件</source>
        <translation>Impossible de générer le fichier PDF</translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation>Impossible de générer le PDF</translation>
    </message>
    <message>
        <source>无法生成 DOCX 文件</source>
        <translation>Impossible de générer le fichier DOCX</translation>
    </message>
    <message>
        <source>无法生成 XLSX 文件</source>
        <translation>Impossible de générer le fichier XLSX</translation>
    </message>
    <message>
        <source>无法生成 PPTX 文件</source>
        <translation>Impossible de générer le fichier PPTX</translation>
    </message>
    <message>
        <source>无法创建输出文件: </source>
        <translation>Impossible de créer le fichier de sortie : </translation>
    </message>
    <message>
        <source>第 %1 页</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>合并图片为PDF的功能尚未提供</source>
        <translation>La fusion d&apos;images en un seul PDF n&apos;est pas encore disponible</translation>
    </message>
    <message>
        <source>内置的 Office 转 PDF 引擎尚未提供</source>
        <translation>Le moteur intégré Office vers PDF n&apos;est pas encore disponible</translation>
    </message>
    <message>
        <source>OCR 图片不存在</source>
        <translation>L&apos;image OCR n&apos;existe pas</translation>
    </message>
    <message>
        <source>无法向 PaddleOCR 进程发送请求</source>
        <translation>Impossible d&apos;envoyer la requête au processus PaddleOCR</translation>
    </message>
    <message>
        <source>PaddleOCR 响应超时，请确认已安装: pip install paddleocr paddlepaddle</source>
        <translation>PaddleOCR n&apos;a pas répondu à temps ; vérifiez l&apos;installation : pip install paddleocr paddlepaddle</translation>
    </message>
    <message>
        <source>PaddleOCR 返回无效数据</source>
        <translation>PaddleOCR a renvoyé des données non valides</translation>
    </message>
    <message>
        <source>PaddleOCR 识别失败</source>
        <translation>La reconnaissance PaddleOCR a échoué</translation>
    </message>
    <message>
        <source>PaddleOCR 环境未就绪</source>
        <translation>L&apos;environnement PaddleOCR n&apos;est pas prêt</translation>
    </message>
    <message>
        <source>无法启动 PaddleOCR 进程: </source>
        <translation>Impossible de démarrer le processus PaddleOCR : </translation>
    </message>
    <message>
        <source>OCR 启动超时。请执行: pip install rapidocr-onnxruntime</source>
        <translation>Délai de démarrage de l&apos;OCR dépassé. Exécutez : pip install rapidocr-onnxruntime</translation>
    </message>
    <message>
        <source>PaddleOCR 启动超时。请执行: pip install paddlepaddle paddleocr</source>
        <translation>Délai de démarrage de PaddleOCR dépassé. Exécutez : pip install paddlepaddle paddleocr</translation>
    </message>
    <message>
        <source>PaddleOCR worker 初始化失败</source>
        <translation>Échec de l&apos;initialisation du worker PaddleOCR</translation>
    </message>
    <message>
        <source>OCR 渲染 PDF 页失败</source>
        <translation>L&apos;OCR n&apos;a pas pu rendre la page PDF</translation>
    </message>
    <message>
        <source>OCR 编码 PNG 失败</source>
        <translation>L&apos;OCR n&apos;a pas pu encoder l&apos;image PNG</translation>
    </message>
    <message>
        <source>无法创建 OCR 临时目录</source>
        <translation>Impossible de créer le dossier temporaire de l&apos;OCR</translation>
    </message>
    <message>
        <source>无法写入 OCR 临时图片</source>
        <translation>Impossible d&apos;écrire l&apos;image temporaire de l&apos;OCR</translation>
    </message>
    <message>
        <source>无效的 PDF 页</source>
        <translation>Page PDF non valide</translation>
    </message>
    <message>
        <source>GIF 文件提交失败</source>
        <translation>Échec de la finalisation du fichier GIF</translation>
    </message>
    <message>
        <source>HEIC 图像数据无效</source>
        <translation>Données d&apos;image HEIC invalides</translation>
    </message>
    <message>
        <source>HEIC 解码失败: %1</source>
        <translation>Échec du décodage HEIC : %1</translation>
    </message>
    <message>
        <source>ICO 文件提交失败</source>
        <translation>Échec de la finalisation du fichier ICO</translation>
    </message>
    <message>
        <source>PDF 压缩失败</source>
        <translation>Échec de la compression du PDF</translation>
    </message>
    <message>
        <source>PDF 文件生成失败</source>
        <translation>Échec de la génération du fichier PDF</translation>
    </message>
    <message>
        <source>PDF 没有可压缩的页面</source>
        <translation>Le PDF ne contient aucune page à compresser</translation>
    </message>
    <message>
        <source>TGA RLE 数据不完整</source>
        <translation>Données RLE TGA incomplètes</translation>
    </message>
    <message>
        <source>TGA 头损坏</source>
        <translation>En-tête TGA endommagé</translation>
    </message>
    <message>
        <source>TGA 尺寸无效</source>
        <translation>Dimensions TGA invalides</translation>
    </message>
    <message>
        <source>TGA 文件过短</source>
        <translation>Fichier TGA trop court</translation>
    </message>
    <message>
        <source>TIFF 像素格式设置失败</source>
        <translation>Impossible de définir le format de pixel TIFF</translation>
    </message>
    <message>
        <source>TIFF 帧初始化失败</source>
        <translation>Échec de l&apos;initialisation de l&apos;image TIFF</translation>
    </message>
    <message>
        <source>TIFF 帧提交失败</source>
        <translation>Échec de la finalisation de l&apos;image TIFF</translation>
    </message>
    <message>
        <source>TIFF 文件提交失败</source>
        <translation>Échec de la finalisation du fichier TIFF</translation>
    </message>
    <message>
        <source>WebP 像素格式设置失败</source>
        <translation>Impossible de définir le format de pixel WebP</translation>
    </message>
    <message>
        <source>WebP 帧初始化失败</source>
        <translation>Échec de l&apos;initialisation de l&apos;image WebP</translation>
    </message>
    <message>
        <source>WebP 帧提交失败</source>
        <translation>Échec de la finalisation de l&apos;image WebP</translation>
    </message>
    <message>
        <source>WebP 文件提交失败</source>
        <translation>Échec de la finalisation du fichier WebP</translation>
    </message>
    <message>
        <source>不支持的 TGA RLE 格式</source>
        <translation>Format RLE TGA non pris en charge</translation>
    </message>
    <message>
        <source>不支持的 TGA 像素格式</source>
        <translation>Format de pixel TGA non pris en charge</translation>
    </message>
    <message>
        <source>不支持的 TGA 类型</source>
        <translation>Type TGA non pris en charge</translation>
    </message>
    <message>
        <source>保存 GIF 失败：已尝试 WIC 与 Qt 插件（qgif.dll）。</source>
        <translation>Échec de l&apos;enregistrement GIF : WIC et le module Qt (qgif.dll) ont été essayés.</translation>
    </message>
    <message>
        <source>保存 ICO 失败：已尝试 WIC 与 Qt 插件（qico.dll）。</source>
        <translation>Échec de l&apos;enregistrement ICO : WIC et le module Qt (qico.dll) ont été essayés.</translation>
    </message>
    <message>
        <source>保存 TGA 失败：内置编码与 Qt 插件（qtga.dll）均未成功。</source>
        <translation>Échec de l&apos;enregistrement TGA : ni l&apos;encodeur intégré ni le module Qt (qtga.dll) n&apos;ont réussi.</translation>
    </message>
    <message>
        <source>保存 TIFF 失败：缺少 Qt TIFF 插件（qtiff.dll）。 Windows 下已尝试 WIC，亦未成功。</source>
        <translation>Échec de l&apos;enregistrement TIFF : le module TIFF de Qt (qtiff.dll) est absent. WIC a aussi été essayé, sans succès.</translation>
    </message>
    <message>
        <source>保存 WebP 失败：缺少 Qt WebP 插件（qwebp.dll）。 Windows 下已尝试 WIC，亦未成功（需 Windows 10 1809+）。</source>
        <translation>Échec de l&apos;enregistrement WebP : le module WebP de Qt (qwebp.dll) est absent. WIC a aussi été essayé, sans succès (Windows 10 1809+ requis).</translation>
    </message>
    <message>
        <source>保存图片失败: </source>
        <translation>Échec de l&apos;enregistrement de l&apos;image : </translation>
    </message>
    <message>
        <source>像素格式设置失败</source>
        <translation>Impossible de définir le format de pixel</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>写入 TGA 失败</source>
        <translation>Échec de l&apos;écriture du TGA</translation>
    </message>
    <message>
        <source>写入 TIFF 像素失败</source>
        <translation>Échec de l&apos;écriture des pixels TIFF</translation>
    </message>
    <message>
        <source>写入 WebP 像素失败</source>
        <translation>Échec de l&apos;écriture des pixels WebP</translation>
    </message>
    <message>
        <source>写入像素失败</source>
        <translation>Échec de l&apos;écriture des pixels</translation>
    </message>
    <message>
        <source>图像为空</source>
        <translation>L&apos;image est vide</translation>
    </message>
    <message>
        <source>图片尺寸无效</source>
        <translation>Dimensions de l&apos;image invalides</translation>
    </message>
    <message>
        <source>图片无帧数据</source>
        <translation>L&apos;image ne contient aucune trame</translation>
    </message>
    <message>
        <source>帧提交失败</source>
        <translation>Échec de la finalisation de la trame</translation>
    </message>
    <message>
        <source>无法创建 GIF 编码器</source>
        <translation>Impossible de créer l&apos;encodeur GIF</translation>
    </message>
    <message>
        <source>无法创建 ICO 编码器</source>
        <translation>Impossible de créer l&apos;encodeur ICO</translation>
    </message>
    <message>
        <source>无法创建 PDF 文件</source>
        <translation>Impossible de créer le fichier PDF</translation>
    </message>
    <message>
        <source>无法创建 TIFF 帧</source>
        <translation>Impossible de créer l&apos;image TIFF</translation>
    </message>
    <message>
        <source>无法创建 TIFF 编码器</source>
        <translation>Impossible de créer l&apos;encodeur TIFF</translation>
    </message>
    <message>
        <source>无法创建 WebP 帧</source>
        <translation>Impossible de créer l&apos;image WebP</translation>
    </message>
    <message>
        <source>无法创建 WebP 编码器（需 Windows 10 1809 或更高版本）</source>
        <translation>Impossible de créer l&apos;encodeur WebP (Windows 10 1809 ou ultérieur requis)</translation>
    </message>
    <message>
        <source>无法创建新的 PDF 页面</source>
        <translation>Impossible de créer une nouvelle page PDF</translation>
    </message>
    <message>
        <source>无法创建编码帧</source>
        <translation>Impossible de créer la trame d&apos;encodage</translation>
    </message>
    <message>
        <source>无法初始化 HEIF 解码器</source>
        <translation>Impossible d&apos;initialiser le décodeur HEIF</translation>
    </message>
    <message>
        <source>无法加载 HEIC/HEIF 图片</source>
        <translation>Impossible de charger l&apos;image HEIC/HEIF</translation>
    </message>
    <message>
        <source>无法加载 HEIC/HEIF: %1</source>
        <translation>Impossible de charger HEIC/HEIF : %1</translation>
    </message>
    <message>
        <source>无法加载图片: %1 (%2)</source>
        <translation>Impossible de charger l&apos;image : %1 (%2)</translation>
    </message>
    <message>
        <source>无法加载图片文件: </source>
        <translation>Impossible de charger le fichier image : </translation>
    </message>
    <message>
        <source>无法加载第 %1 页</source>
        <translation>Impossible de charger la page %1</translation>
    </message>
    <message>
        <source>无法打开 HEIC/HEIF 文件: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier HEIC/HEIF : %1</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>Impossible d&apos;ouvrir le fichier PDF</translation>
    </message>
    <message>
        <source>无法打开 TGA 文件</source>
        <translation>Impossible d&apos;ouvrir le fichier TGA</translation>
    </message>
    <message>
        <source>无法打开输出文件</source>
        <translation>Impossible d&apos;ouvrir le fichier de sortie</translation>
    </message>
    <message>
        <source>无法构建 QImage</source>
        <translation>Impossible de construire la QImage</translation>
    </message>
    <message>
        <source>无法解码 TGA 像素</source>
        <translation>Impossible de décoder les pixels TGA</translation>
    </message>
    <message>
        <source>无法读取 HEIC 主图像: %1</source>
        <translation>Impossible de lire l&apos;image principale HEIC : %1</translation>
    </message>
    <message>
        <source>无法读取图片帧</source>
        <translation>Impossible de lire la trame de l&apos;image</translation>
    </message>
    <message>
        <source>没有可转换的图片</source>
        <translation>Aucune image à convertir</translation>
    </message>
    <message>
        <source>渲染第 %1 页失败</source>
        <translation>Échec du rendu de la page %1</translation>
    </message>
    <message>
        <source>用户已取消</source>
        <translation>Annulé par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>编码帧初始化失败</source>
        <translation>Échec de l&apos;initialisation de la trame d&apos;encodage</translation>
    </message>
    <message>
        <source>WebM 需要 VP8/VP9 编码器（libvpx），当前 FFmpeg 未包含 libvpx。</source>
        <translation>Le WebM nécessite un encodeur VP8/VP9 (libvpx) ; ce FFmpeg n’inclut pas libvpx.</translation>
    </message>
    <message>
        <source>ffmpeg 未生成有效输出文件</source>
        <translation>ffmpeg n’a pas produit de fichier de sortie valide</translation>
    </message>
    <message>
        <source>ffmpeg 转换失败: </source>
        <translation>Échec de la conversion ffmpeg : </translation>
    </message>
    <message>
        <source>ffmpeg 长时间没有进展，已终止</source>
        <translation>ffmpeg n’a pas progressé depuis longtemps et a été arrêté</translation>
    </message>
    <message>
        <source>外部 ffmpeg 回退：带视频的任务请使用 WebM，或确保内置 FFmpeg 编码器可用。</source>
        <translation>Repli sur ffmpeg externe : utilisez WebM pour les tâches avec vidéo, ou vérifiez que les encodeurs FFmpeg intégrés sont disponibles.</translation>
    </message>
    <message>
        <source>找不到GIF编码器</source>
        <translation>Encodeur GIF introuvable</translation>
    </message>
    <message>
        <source>找不到视频流</source>
        <translation>Aucun flux vidéo trouvé</translation>
    </message>
    <message>
        <source>找不到视频编码器</source>
        <translation>Encodeur vidéo introuvable</translation>
    </message>
    <message>
        <source>找不到视频解码器</source>
        <translation>Décodeur vidéo introuvable</translation>
    </message>
    <message>
        <source>找不到音频流</source>
        <translation>Aucun flux audio trouvé</translation>
    </message>
    <message>
        <source>找不到音频编码器</source>
        <translation>Encodeur audio introuvable</translation>
    </message>
    <message>
        <source>找不到音频解码器</source>
        <translation>Décodeur audio introuvable</translation>
    </message>
    <message>
        <source>无法写入文件头: </source>
        <translation>Impossible d’écrire l’en-tête du fichier : </translation>
    </message>
    <message>
        <source>无法创建GIF输出上下文: </source>
        <translation>Impossible de créer le contexte de sortie GIF : </translation>
    </message>
    <message>
        <source>无法创建图像缩放上下文</source>
        <translation>Impossible de créer le contexte de mise à l’échelle de l’image</translation>
    </message>
    <message>
        <source>无法创建视频缩放上下文</source>
        <translation>Impossible de créer le contexte de mise à l’échelle vidéo</translation>
    </message>
    <message>
        <source>无法创建输出上下文: </source>
        <translation>Impossible de créer le contexte de sortie : </translation>
    </message>
    <message>
        <source>无法创建音频 FIFO</source>
        <translation>Impossible de créer la FIFO audio</translation>
    </message>
    <message>
        <source>无法初始化音频重采样</source>
        <translation>Impossible d’initialiser le rééchantillonnage audio</translation>
    </message>
    <message>
        <source>无法启动 ffmpeg: </source>
        <translation>Impossible de démarrer ffmpeg : </translation>
    </message>
    <message>
        <source>无法打开 libvpx 编码器: </source>
        <translation>Impossible d’ouvrir l’encodeur libvpx : </translation>
    </message>
    <message>
        <source>无法打开GIF编码器: </source>
        <translation>Impossible d’ouvrir l’encodeur GIF : </translation>
    </message>
    <message>
        <source>无法打开视频编码器: </source>
        <translation>Impossible d’ouvrir l’encodeur vidéo : </translation>
    </message>
    <message>
        <source>无法打开视频解码器: </source>
        <translation>Impossible d’ouvrir le décodeur vidéo : </translation>
    </message>
    <message>
        <source>无法打开输入文件: </source>
        <translation>Impossible d’ouvrir le fichier d’entrée : </translation>
    </message>
    <message>
        <source>无法打开输出文件: </source>
        <translation>Impossible d’ouvrir le fichier de sortie : </translation>
    </message>
    <message>
        <source>无法打开音频编码器: </source>
        <translation>Impossible d’ouvrir l’encodeur audio : </translation>
    </message>
    <message>
        <source>无法打开音频解码器: </source>
        <translation>Impossible d’ouvrir le décodeur audio : </translation>
    </message>
    <message>
        <source>无法获取流信息: </source>
        <translation>Impossible de lire les informations des flux : </translation>
    </message>
    <message>
        <source>无法覆盖已有输出文件，请关闭占用该文件的程序后重试</source>
        <translation>Impossible de remplacer le fichier de sortie existant ; fermez le programme qui l’utilise et réessayez</translation>
    </message>
    <message>
        <source>未找到 ffmpeg.exe。</source>
        <translation>ffmpeg est introuvable. </translation>
    </message>
    <message>
        <source>未指定有效的音视频转换参数</source>
        <translation>Aucun paramètre de conversion audio/vidéo valide n’a été indiqué</translation>
    </message>
    <message>
        <source>视频中没有可写入 GIF 的画面</source>
        <translation>La vidéo ne contient aucune image pouvant être écrite dans le GIF</translation>
    </message>
    <message>
        <source>视频画面尺寸无效</source>
        <translation>La taille d’image de la vidéo n’est pas valide</translation>
    </message>
    <message>
        <source>请使用包含 libvpx 的 FFmpeg 版本。</source>
        <translation>Utilisez une version de FFmpeg qui inclut libvpx.</translation>
    </message>
    <message>
        <source>请将完整版 ffmpeg 放到程序目录或其 tools 子目录，或加入系统 PATH。</source>
        <translation>Placez une version complète de ffmpeg dans le dossier du programme ou son sous-dossier tools, ou dans le PATH du système.</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>Conversion annulée</translation>
    </message>
    <message>
        <source>输出文件无效或为空</source>
        <translation>Le fichier de sortie est invalide ou vide</translation>
    </message>
    <message>
        <source>（MP3 需要包含 libmp3lame 的 FFmpeg，或在程序旁放置 ffmpeg 程序）</source>
        <translation> (le MP3 nécessite un FFmpeg avec libmp3lame, ou un programme ffmpeg à côté de l’application)</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <source>文件超过目标磁盘允许的大小</source>
        <translation>Le fichier dépasse la taille autorisée par le disque de destination</translation>
    </message>
    <message>
        <source>输出文件夹是只读的</source>
        <translation>Le dossier de sortie est en lecture seule</translation>
    </message>
    <message>
        <source>没有写入输出文件夹的权限</source>
        <translation>Pas d'autorisation d'écrire dans le dossier de sortie</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>Le nom du fichier est trop long</translation>
    </message>
    <message>
        <source>输出位置已有同名文件夹</source>
        <translation>Un dossier du même nom existe déjà à l'emplacement de sortie</translation>
    </message>
    <message>
        <source>输出文件夹不存在</source>
        <translation>Le dossier de sortie n'existe pas</translation>
    </message>
    <message>
        <source>无法写入输出文件：%1</source>
        <translation>Impossible d'écrire le fichier de sortie : %1</translation>
    </message>
    <message>
        <source>输出中没有任何视频帧：输入的视频数据无法解码</source>
        <translation>La sortie ne contient aucune image vidéo : les données vidéo de l&apos;entrée ne peuvent pas être décodées</translation>
    </message>
    <message>
        <source>输出中没有任何音频采样：输入的音频数据无法解码</source>
        <translation>La sortie ne contient aucun échantillon audio : les données audio de l&apos;entrée ne peuvent pas être décodées</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>Le fichier est incomplet ou endommagé</translation>
    </message>
    <message>
        <source>文件不完整或已损坏：%1</source>
        <translation>Le fichier est incomplet ou endommagé : %1</translation>
    </message>
    <message>
        <source>内置引擎未能绘制文档中的任何文字或图片</source>
        <translation>Le moteur intégré n&apos;a pu dessiner aucun texte ni aucune image du document</translation>
    </message>
    <message>
        <source>文件为空（0 字节）：%1</source>
        <translation>Le fichier est vide (0 octet) : %1</translation>
    </message>
    <message>
        <source>TGA 调色板无效</source>
        <translation>La palette de couleurs du TGA n'est pas valide</translation>
    </message>
    <message>
        <source>图片过大（%1 × %2 像素），超出可处理的范围</source>
        <translation>L'image est trop grande (%1 × %2 pixels) pour être traitée</translation>
    </message>
    <message>
        <source>不是可识别的图片格式，或是本程序不支持的图片变体</source>
        <translation>Format d'image non reconnu, ou variante que ce programme ne lit pas</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>图片数据已损坏或不完整</source>
        <translation>Les données de l'image sont endommagées ou tronquées</translation>
    </message>
    <message>
        <source>无符号整数</source>
        <translation>entiers non signés</translation>
    </message>
    <message>
        <source>有符号整数</source>
        <translation>entiers signés</translation>
    </message>
    <message>
        <source>浮点数</source>
        <translation>virgule flottante</translation>
    </message>
    <message>
        <source>复数或未知类型</source>
        <translation>type complexe ou inconnu</translation>
    </message>
    <message>
        <source>无压缩</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>不支持的 TIFF 变体：每像素 %1 个样本，每个样本 %2 位（%3），压缩方式 %4</source>
        <translation>Variante TIFF non prise en charge : %1 échantillons par pixel, %2 bits par échantillon (%3), compression %4</translation>
    </message>
    <message>
        <source>部分内容未能绘制（WMF/EMF 图片、图表或绘图）</source>
        <translation>Une partie du contenu n’a pas pu être dessinée (images WMF/EMF, graphiques ou dessins)</translation>
    </message>
    <message>
        <source>工作簿过大：单元格或文字超出可转换的上限</source>
        <translation>Le classeur est trop volumineux : ses cellules ou son texte dépassent ce qui peut être converti</translation>
    </message>
    <message>
        <source>不支持播放列表或文件列表作为输入</source>
        <translation>Les listes de lecture et listes de fichiers ne sont pas acceptées en entrée</translation>
    </message>
    <message>
        <source>画面过大（%1 × %2 像素），超出可转换的上限</source>
        <translation>L’image est trop grande (%1 × %2 pixels) pour être convertie</translation>
    </message>
    <message>
        <source>未找到 ffmpeg 程序。</source>
        <translation>Le programme ffmpeg est introuvable. </translation>
    </message>
    <message>
        <source>请安装 ffmpeg（Debian：apt install ffmpeg），或将它放到程序目录或其 tools 子目录中。</source>
        <translation>Installez ffmpeg (Debian : apt install ffmpeg) ou placez-le dans le dossier du programme ou son sous-dossier tools.</translation>
    </message>
</context>
<context>
    <name>ConvertPage</name>
    <message>
        <source>视频格式转换</source>
        <translation>Conversion de format vidéo</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>Vidéo en GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>Vidéo en audio</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF en vidéo</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>Compression vidéo</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>Conversion de format audio</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>Compression audio</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>Conversion de format d&apos;image</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>Compression d&apos;images</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF en image</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF en Word</translation>
    </message>
    <message>
        <source>PDF转 Excel</source>
        <translation>PDF en Excel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF en PPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF en TXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF en HTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>Compression PDF</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>Image en PDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word en PDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel en PDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT en PDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word en Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word en PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word en HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel en Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT en Word</translation>
    </message>
    <message>
        <source>格式转换</source>
        <translation>Conversion de format</translation>
    </message>
    <message>
        <source>所有视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;MP4 文件 (*.mp4);;AVI 文件 (*.avi);;MKV 文件 (*.mkv);;MOV 文件 (*.mov);;WMV 文件 (*.wmv);;FLV 文件 (*.flv);;WebM 文件 (*.webm);;GIF 文件 (*.gif);;</source>
        <translation>Toutes les vidéos (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm *.m4v *.mpeg *.mpg *.3gp *.ts *.mts *.vob *.gif);;Fichiers MP4 (*.mp4);;Fichiers AVI (*.avi);;Fichiers MKV (*.mkv);;Fichiers MOV (*.mov);;Fichiers WMV (*.wmv);;Fichiers FLV (*.flv);;Fichiers WebM (*.webm);;Fichiers GIF (*.gif);;</translation>
    </message>
    <message>
        <source>所有音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;MP3 文件 (*.mp3);;AAC 文件 (*.aac);;WAV 文件 (*.wav);;FLAC 文件 (*.flac);;OGG 文件 (*.ogg);;WMA 文件 (*.wma);;M4A 文件 (*.m4a);;</source>
        <translation>Tous les fichiers audio (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a *.ape *.aiff *.opus);;Fichiers MP3 (*.mp3);;Fichiers AAC (*.aac);;Fichiers WAV (*.wav);;Fichiers FLAC (*.flac);;Fichiers OGG (*.ogg);;Fichiers WMA (*.wma);;Fichiers M4A (*.m4a);;</translation>
    </message>
    <message>
        <source>所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;WebP 文件 (*.webp);;GIF 文件 (*.gif);;HEIC 文件 (*.heic *.heif);;ICO 文件 (*.ico);;</source>
        <translation>Toutes les images (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico *.tga *.ppm *.pgm *.pbm *.heic *.heif);;Fichiers JPEG (*.jpg *.jpeg);;Fichiers PNG (*.png);;Fichiers BMP (*.bmp);;Fichiers TIFF (*.tif *.tiff);;Fichiers WebP (*.webp);;Fichiers GIF (*.gif);;Fichiers HEIC (*.heic *.heif);;Fichiers ICO (*.ico);;</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf);;</source>
        <translation>Fichiers PDF (*.pdf);;</translation>
    </message>
    <message>
        <source>所有图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;JPEG 文件 (*.jpg *.jpeg);;PNG 文件 (*.png);;BMP 文件 (*.bmp);;TIFF 文件 (*.tif *.tiff);;HEIC 文件 (*.heic *.heif);;</source>
        <translation>Toutes les images (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.heic *.heif);;Fichiers JPEG (*.jpg *.jpeg);;Fichiers PNG (*.png);;Fichiers BMP (*.bmp);;Fichiers TIFF (*.tif *.tiff);;Fichiers HEIC (*.heic *.heif);;</translation>
    </message>
    <message>
        <source>Excel 文件 (*.xlsx);;</source>
        <translation>Fichiers Excel (*.xlsx);;</translation>
    </message>
    <message>
        <source>PowerPoint 文件 (*.pptx);;</source>
        <translation>Fichiers PowerPoint (*.pptx);;</translation>
    </message>
    <message>
        <source>Word 文件 (*.docx);;</source>
        <translation>Fichiers Word (*.docx);;</translation>
    </message>
    <message>
        <source>所有支持的文件 (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;文档文件 (*.pdf *.docx *.xlsx *.pptx);;图片文件 (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;视频文件 (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;音频文件 (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;</source>
        <translation>Tous les fichiers pris en charge (*.pdf *.docx *.xlsx *.pptx *.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.mp4 *.avi *.mkv *.mov *.mp3 *.aac *.wav *.flac);;Documents (*.pdf *.docx *.xlsx *.pptx);;Images (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.webp *.gif *.ico);;Vidéos (*.mp4 *.avi *.mkv *.mov *.wmv *.flv *.webm);;Fichiers audio (*.mp3 *.aac *.wav *.flac *.ogg *.wma *.m4a);;</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>返回主界面</source>
        <translation>Retour à l&apos;accueil</translation>
    </message>
    <message>
        <source>拖放文件到此处</source>
        <translation>Déposez les fichiers ici</translation>
    </message>
    <message>
        <source>或点击「添加文件」</source>
        <translation>ou cliquez sur « Ajouter des fichiers »</translation>
    </message>
    <message>
        <source>导出格式</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>输出质量</source>
        <translation>Qualité de sortie</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>高清</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>拼接成一张图片</source>
        <translation>Assembler en une image</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>DPI修改</source>
        <translation>Modifier le DPI</translation>
    </message>
    <message>
        <source>不调整</source>
        <translation>Inchangé</translation>
    </message>
    <message>
        <source>输出宽度</source>
        <translation>Largeur de sortie</translation>
    </message>
    <message>
        <source>原始尺寸</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>质量</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>OCR识别(PaddleOCR)</source>
        <translation>Reconnaissance OCR (PaddleOCR)</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>Chinois et anglais</translation>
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
        <translation>Priorité au texte</translation>
    </message>
    <message>
        <source>版式优先</source>
        <translation>Priorité à la mise en page</translation>
    </message>
    <message>
        <source>PDF密码</source>
        <translation>Mot de passe PDF</translation>
    </message>
    <message>
        <source>加密PDF可选</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>页码</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>起</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>止</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>输出目录</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>默认与源文件相同目录</source>
        <translation>Par défaut, le dossier du fichier source</translation>
    </message>
    <message>
        <source>选择输出目录</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>合并为一个PDF</source>
        <translation>Fusionner en un seul PDF</translation>
    </message>
    <message>
        <source>压缩质量</source>
        <translation>Qualité de compression</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Taille</translation>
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
        <translation>État</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>比特率</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>页数</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>用于扫描件/图片型 PDF。需 Python 3.9+。
若 exe 旁 models\ocr 已有 det.onnx / rec.onnx / ppocr_keys_v1.txt</source>
        <translation>Pour les PDF numérisés ou composés d&apos;images. Nécessite Python 3.9+.
Si models\ocr à côté de l&apos;exe contient déjà det.onnx / rec.onnx / ppocr_keys_v1.txt</translation>
    </message>
    <message>
        <source>：
  pip install rapidocr-onnxruntime
否则使用 PaddleOCR：
  pip install paddlepaddle paddleocr</source>
        <translation> :
  pip install rapidocr-onnxruntime
sinon utilisez PaddleOCR :
  pip install paddlepaddle paddleocr</translation>
    </message>
    <message>
        <source>停止转换</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>开始转换</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>支持格式：%1</source>
        <translation>Formats pris en charge : %1</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>当前转换类型没有可识别的输入格式</source>
        <translation>La conversion actuelle n&apos;a aucun format d&apos;entrée reconnu</translation>
    </message>
    <message>
        <source> 等</source>
        <translation> etc.</translation>
    </message>
    <message>
        <source>在文件夹 &quot;%1&quot; 中未找到支持的文件。

当前支持的格式: %2</source>
        <translation>Aucun fichier pris en charge dans le dossier « %1 ».

Formats pris en charge : %2</translation>
    </message>
    <message>
        <source>没有可添加的文件。请确认文件类型与当前转换功能匹配。</source>
        <translation>Aucun fichier à ajouter. Vérifiez que le type de fichier correspond à la conversion actuelle.</translation>
    </message>
    <message>
        <source>打开原始文件</source>
        <translation>Ouvrir le fichier source</translation>
    </message>
    <message>
        <source>打开输出目录</source>
        <translation>Ouvrir le dossier de sortie</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>Le fichier n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>目录不存在：%1</source>
        <translation>Le dossier n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>请先添加要转换的文件</source>
        <translation>Ajoutez d&apos;abord les fichiers à convertir</translation>
    </message>
    <message>
        <source>OCR 不可用</source>
        <translation>OCR indisponible</translation>
    </message>
    <message>
        <source>%1

请安装依赖后重试：
pip install -r ocr/requirements.txt
（需已安装 Python 3.9+）</source>
        <translation>%1

Installez les dépendances puis réessayez :
pip install -r ocr/requirements.txt
(Python 3.9+ doit être installé)</translation>
    </message>
    <message>
        <source>请先勾选列表中要转换的文件（或添加新文件）</source>
        <translation>Cochez dans la liste les fichiers à convertir (ou ajoutez-en de nouveaux)</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>✓ 完成</source>
        <translation>✓ Terminé</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>正在停止...</source>
        <translation>Arrêt en cours...</translation>
    </message>
    <message>
        <source>转换已停止。
成功: %1 个
失败: %2 个</source>
        <translation>Conversion arrêtée.
Réussis : %1
Échecs : %2</translation>
    </message>
    <message>
        <source>转换完成。
成功: %1 个
失败: %2 个</source>
        <translation>Conversion terminée.
Réussis : %1
Échecs : %2</translation>
    </message>
    <message>
        <source>转换结果</source>
        <translation>Résultat de la conversion</translation>
    </message>
    <message>
        <source>⚠ 完成</source>
        <translation>⚠ Terminé</translation>
    </message>
    <message>
        <source>已跳过 %1 个文件（%2）：“%3”不支持此类文件</source>
        <translation>%1 fichier(s) ignoré(s) (%2) : « %3 » n'accepte pas ce type de fichier</translation>
    </message>
    <message>
        <source>已跳过 %1：“%2”不支持此类文件</source>
        <translation>%1 ignoré : « %2 » n'accepte pas ce type de fichier</translation>
    </message>
    <message>
        <source>默认输出到：%1</source>
        <translation>Par défaut : %1</translation>
    </message>
    <message>
        <source>清除所选目录</source>
        <translation>Effacer le dossier choisi</translation>
    </message>
    <message>
        <source>OCR识别(Tesseract)</source>
        <translation>OCR (Tesseract)</translation>
    </message>
    <message>
        <source>用于扫描件/图片型 PDF。需要 python3 与 tesseract 及其语言包
（Debian：tesseract-ocr、tesseract-ocr-chi-sim、tesseract-ocr-chi-tra、tesseract-ocr-jpn、tesseract-ocr-kor）</source>
        <translation>Pour les PDF numérisés ou composés d'images. Nécessite python3 et tesseract avec ses paquets de langue
(Debian : tesseract-ocr, tesseract-ocr-chi-sim, tesseract-ocr-chi-tra, tesseract-ocr-jpn, tesseract-ocr-kor)</translation>
    </message>
    <message>
        <source>%1

请安装依赖后重试：
python3，以及 tesseract 与所需语言包
（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）</source>
        <translation>%1

Installez ce qui est nécessaire puis réessayez :
python3, ainsi que tesseract avec les paquets de langue voulus
(Debian : apt install tesseract-ocr tesseract-ocr-chi-sim)</translation>
    </message>
    <message>
        <source>转换失败：%1</source>
        <translation>Échec de la conversion : %1</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>选择转换功能</source>
        <translation>Choisissez une conversion</translation>
    </message>
    <message>
        <source>视频格式转换</source>
        <translation>Convertir vidéo</translation>
    </message>
    <message>
        <source>音频格式转换</source>
        <translation>Convertir audio</translation>
    </message>
    <message>
        <source>图片格式转换</source>
        <translation>Convertir image</translation>
    </message>
    <message>
        <source>PDF转文件</source>
        <translation>Depuis un PDF</translation>
    </message>
    <message>
        <source>文件转PDF</source>
        <translation>Vers PDF</translation>
    </message>
    <message>
        <source>Word转换</source>
        <translation>Conversion Office</translation>
    </message>
    <message>
        <source>视频转GIF</source>
        <translation>Vidéo en GIF</translation>
    </message>
    <message>
        <source>视频转音频</source>
        <translation>Vidéo en audio</translation>
    </message>
    <message>
        <source>GIF转视频</source>
        <translation>GIF en vidéo</translation>
    </message>
    <message>
        <source>视频压缩</source>
        <translation>Compresser vidéo</translation>
    </message>
    <message>
        <source>音频压缩</source>
        <translation>Compresser audio</translation>
    </message>
    <message>
        <source>图片压缩</source>
        <translation>Compresser image</translation>
    </message>
    <message>
        <source>PDF转图片</source>
        <translation>PDF en image</translation>
    </message>
    <message>
        <source>PDF转Word</source>
        <translation>PDF en Word</translation>
    </message>
    <message>
        <source>PDF转Excel</source>
        <translation>PDF en Excel</translation>
    </message>
    <message>
        <source>PDF转PPT</source>
        <translation>PDF en PPT</translation>
    </message>
    <message>
        <source>PDF转TXT</source>
        <translation>PDF en TXT</translation>
    </message>
    <message>
        <source>PDF转HTML</source>
        <translation>PDF en HTML</translation>
    </message>
    <message>
        <source>PDF压缩</source>
        <translation>Compresser PDF</translation>
    </message>
    <message>
        <source>图片转PDF</source>
        <translation>Image en PDF</translation>
    </message>
    <message>
        <source>Word转PDF</source>
        <translation>Word en PDF</translation>
    </message>
    <message>
        <source>Excel转PDF</source>
        <translation>Excel en PDF</translation>
    </message>
    <message>
        <source>PPT转PDF</source>
        <translation>PPT en PDF</translation>
    </message>
    <message>
        <source>Word转Excel</source>
        <translation>Word en Excel</translation>
    </message>
    <message>
        <source>Word转PPT</source>
        <translation>Word en PPT</translation>
    </message>
    <message>
        <source>Word转HTML</source>
        <translation>Word en HTML</translation>
    </message>
    <message>
        <source>Excel转Word</source>
        <translation>Excel en Word</translation>
    </message>
    <message>
        <source>PPT转Word</source>
        <translation>PPT en Word</translation>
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
        <translation>Fichier</translation>
    </message>
    <message>
        <source>添加文件...</source>
        <translation>Ajouter des fichiers...</translation>
    </message>
    <message>
        <source>添加文件夹...</source>
        <translation>Ajouter un dossier...</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>设置...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>添加文件</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>添加文件夹</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>转换完成后自动关闭系统</source>
        <translation>Éteindre l&apos;ordinateur à la fin</translation>
    </message>
    <message>
        <source>Kalembrite 批量转换已完成，系统将在 60 秒后关闭。</source>
        <translation>Kalembrite a terminé la conversion par lots. Le système s&apos;éteindra dans 60 secondes.</translation>
    </message>
    <message>
        <source>已计划在 60 秒后关闭系统（可在 cmd 中执行 shutdown /a 取消）</source>
        <translation>Arrêt programmé dans 60 secondes (exécutez shutdown /a dans cmd pour l&apos;annuler)</translation>
    </message>
    <message>
        <source>已计划在 60 秒后关闭系统（可在终端中执行 shutdown -c 取消）</source>
        <translation>Arrêt programmé dans 60 secondes (exécutez shutdown -c dans un terminal pour l&apos;annuler)</translation>
    </message>
    <message>
        <source>无法启动系统关机，请检查权限</source>
        <translation>Impossible de lancer l&apos;arrêt du système. Vérifiez les autorisations.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>请先在主界面选择一项转换功能。</source>
        <translation>Choisissez d&apos;abord une conversion sur la page d&apos;accueil.</translation>
    </message>
    <message>
        <source>关于 Kalembrite</source>
        <translation>À propos de Kalembrite</translation>
    </message>
    <message>
        <source>Kalembrite
本地格式转换工具。

OCR（可选）：需安装 Python 与 PaddleOCR。
pip install -r Kalembrite/ocr/requirements.txt</source>
        <translation>Kalembrite
Outil local de conversion de formats.

OCR (facultatif) : nécessite Python et PaddleOCR.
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
Convertisseur local de formats de fichiers.

OCR (facultatif) : nécessite python3 et tesseract avec ses paquets de langue.
(Debian : apt install tesseract-ocr tesseract-ocr-chi-sim)</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>默认输出目录</source>
        <translation>Dossier de sortie par défaut</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Langue de l&apos;interface</translation>
    </message>
    <message>
        <source>默认 OCR 语言</source>
        <translation>Langue OCR par défaut</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>会话内记住 PDF 密码</source>
        <translation>Mémoriser les mots de passe PDF pendant la session</translation>
    </message>
    <message>
        <source>写入日志文件（logs/）</source>
        <translation>Écrire un fichier journal (logs/)</translation>
    </message>
    <message>
        <source>Office 转 PDF 时优先使用 LibreOffice（优先 exe 旁 LibreOffice\ 绿色版；失败时用内置引擎）</source>
        <translation>Préférer LibreOffice pour Office vers PDF (d&apos;abord un LibreOffice\ portable à côté de l&apos;exe ; moteur intégré en cas d&apos;échec)</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>Chinois et anglais</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Office 转 PDF 时优先使用 LibreOffice（先找程序旁的 LibreOffice，再找已安装的；失败时用内置引擎）</source>
        <translation>Préférer LibreOffice pour Office vers PDF (d'abord celui à côté du programme, puis celui installé ; moteur intégré en cas d'échec)</translation>
    </message>
</context>
<context>
    <name>Varnethert</name>
    <message>
        <source>不支持的转换类型</source>
        <translation>Type de conversion non pris en charge</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Échec de la conversion</translation>
    </message>
    <message>
        <source>内置转换失败：%1
增强转换（pdf2docx）亦失败：%2</source>
        <translation>La conversion intégrée a échoué : %1
La conversion avancée (pdf2docx) a également échoué : %2</translation>
    </message>
    <message>
        <source>输入或输出路径无效</source>
        <translation>Chemin d&apos;entrée ou de sortie non valide</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>不是有效的 PDF，或文件已损坏</source>
        <translation>PDF non valide ou fichier endommagé</translation>
    </message>
    <message>
        <source>PDF 已加密，请输入正确密码</source>
        <translation>Le PDF est chiffré ; saisissez le mot de passe correct</translation>
    </message>
    <message>
        <source>PDF 安全设置不允许打开</source>
        <translation>Les paramètres de sécurité du PDF ne permettent pas de l&apos;ouvrir</translation>
    </message>
    <message>
        <source>PDF 页面数据无效</source>
        <translation>Les données de page du PDF ne sont pas valides</translation>
    </message>
    <message>
        <source>打开失败（错误码 %1）</source>
        <translation>Échec de l&apos;ouverture (code d&apos;erreur %1)</translation>
    </message>
    <message>
        <source>内部错误：缺少缓冲区</source>
        <translation>Erreur interne : tampon manquant</translation>
    </message>
    <message>
        <source>文件不存在：%1</source>
        <translation>Le fichier n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Impossible de lire le fichier : %1</translation>
    </message>
    <message>
        <source>文件为空或读取失败</source>
        <translation>Le fichier est vide ou n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>无法打开 PDF 文件</source>
        <translation>Impossible d&apos;ouvrir le fichier PDF</translation>
    </message>
    <message>
        <source>PDF 文件没有页面</source>
        <translation>Le fichier PDF ne contient aucune page</translation>
    </message>
    <message>
        <source>页码范围无效</source>
        <translation>Plage de pages non valide</translation>
    </message>
    <message>
        <source>转换已取消</source>
        <translation>Conversion annulée</translation>
    </message>
    <message>
        <source>文件过大，无法打开</source>
        <translation>Le fichier est trop volumineux pour être ouvert</translation>
    </message>
    <message>
        <source>无法解析 Office 文件（可能不是有效的 OOXML，或文件已损坏）</source>
        <translation>Impossible d’analyser le fichier Office (ce n’est peut-être pas de l’OOXML valide, ou le fichier est endommagé)</translation>
    </message>
    <message>
        <source>写入容器已打开</source>
        <translation>Le paquet de sortie est déjà ouvert</translation>
    </message>
    <message>
        <source>写入容器未打开</source>
        <translation>Le paquet de sortie n’est pas ouvert</translation>
    </message>
    <message>
        <source>无法创建临时输出文件</source>
        <translation>Impossible de créer le fichier de sortie temporaire</translation>
    </message>
    <message>
        <source>无法覆盖已有文件：%1</source>
        <translation>Impossible de remplacer le fichier existant : %1</translation>
    </message>
    <message>
        <source>无法写入输出文件：%1</source>
        <translation>Impossible d’écrire le fichier de sortie : %1</translation>
    </message>
    <message>
        <source>未找到 PDF 增强转换脚本（tools/pdf2docx_convert.py）或 Python。</source>
        <translation>Le script de conversion PDF avancée (tools/pdf2docx_convert.py) ou Python est introuvable.</translation>
    </message>
    <message>
        <source>输入 PDF 不存在</source>
        <translation>Le PDF d&apos;entrée n&apos;existe pas</translation>
    </message>
    <message>
        <source>无法启动 Python：</source>
        <translation>Impossible de démarrer Python : </translation>
    </message>
    <message>
        <source>PDF 增强转换超时或已取消</source>
        <translation>La conversion PDF avancée a expiré ou a été annulée</translation>
    </message>
    <message>
        <source>pdf2docx 转换失败</source>
        <translation>La conversion pdf2docx a échoué</translation>
    </message>
    <message>
        <source>未找到 Python，请安装 Python 3.9+ 并加入 PATH</source>
        <translation>Python introuvable. Installez Python 3.9+ et ajoutez-le au PATH</translation>
    </message>
    <message>
        <source>未找到 paddle_ocr_worker.py</source>
        <translation>paddle_ocr_worker.py introuvable</translation>
    </message>
    <message>
        <source>已检测到本地 PP-OCR ONNX 模型，需安装: pip install rapidocr-onnxruntime</source>
        <translation>Modèles PP-OCR ONNX locaux détectés ; installez : pip install rapidocr-onnxruntime</translation>
    </message>
    <message>
        <source>文件为空（0 字节），无法转换</source>
        <translation>Le fichier est vide (0 octet) et ne peut pas être converti</translation>
    </message>
    <message>
        <source>文件受密码保护，无法转换</source>
        <translation>Le fichier est protégé par un mot de passe et ne peut pas être converti</translation>
    </message>
    <message>
        <source>压缩后的文件（%1）没有比原文件（%2）更小</source>
        <translation>Le fichier compressé (%1) n&apos;est pas plus petit que l&apos;original (%2)</translation>
    </message>
    <message>
        <source>无法识别扫描页的文字：%1</source>
        <translation>Le texte des pages numérisées n&apos;a pas pu être reconnu : %1</translation>
    </message>
    <message>
        <source>第 %1 页未能识别文字：%2</source>
        <translation>Le texte de la page %1 n&apos;a pas été reconnu : %2</translation>
    </message>
    <message>
        <source>未找到 LibreOffice</source>
        <translation>LibreOffice introuvable</translation>
    </message>
    <message>
        <source>无法创建临时目录</source>
        <translation>Impossible de créer un dossier temporaire</translation>
    </message>
    <message>
        <source>无法读取输入文件</source>
        <translation>Impossible de lire le fichier d'entrée</translation>
    </message>
    <message>
        <source>LibreOffice 启动失败</source>
        <translation>Échec du démarrage de LibreOffice</translation>
    </message>
    <message>
        <source>LibreOffice 转换超时</source>
        <translation>La conversion LibreOffice a expiré</translation>
    </message>
    <message>
        <source>LibreOffice 转换已取消</source>
        <translation>Conversion LibreOffice annulée</translation>
    </message>
    <message>
        <source>LibreOffice 输出不是有效 PDF</source>
        <translation>La sortie de LibreOffice n'est pas un PDF valide</translation>
    </message>
    <message>
        <source>LibreOffice 生成的 PDF 无法打开</source>
        <translation>Le PDF produit par LibreOffice ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>无法写出输出文件</source>
        <translation>Impossible d'écrire le fichier de sortie</translation>
    </message>
    <message>
        <source>LibreOffice 无法打开此文件（文件可能已损坏、受密码保护或格式不受支持）</source>
        <translation>LibreOffice n'a pas pu ouvrir ce fichier (il est peut-être endommagé, protégé par mot de passe ou dans un format non pris en charge)</translation>
    </message>
    <message>
        <source>LibreOffice 未生成输出文件</source>
        <translation>LibreOffice n'a produit aucun fichier de sortie</translation>
    </message>
    <message>
        <source>老式 .doc 需要 LibreOffice，但 LibreOffice 不可用：请安装 LibreOffice，或在 Word 中另存为 .docx 后再转 PDF</source>
        <translation>Un ancien fichier .doc nécessite LibreOffice, qui n'est pas disponible : installez LibreOffice ou enregistrez le fichier au format .docx dans Word, puis convertissez-le</translation>
    </message>
    <message>
        <source>LibreOffice: %1
内置引擎: %2</source>
        <translation>LibreOffice : %1
Moteur intégré : %2</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>ce n'est pas un fichier ordinaire</translation>
    </message>
</context>
</TS>
