// Where the pages play: the visible area in device pixels (a phone's
// toolbars do not hide its bottom). In a window taller than wide the pages
// play in a landscape band across the middle, black above and below, so that
// each looks as it does on a landscape monitor.
const StageSize = {
    PortraitBand: 3 / 4,   // height over width of the band, as a 1024 x 768 monitor

    // The canvas's size in device pixels and CSS pixels, for an area of
    // width x height CSS pixels at that pixel ratio.
    of(width, height, ratio) {
        const bandHeight = height > width ? Math.min(height, width * this.PortraitBand) : height;
        const device = {
            width: Math.max(1, Math.round(width * ratio)),
            height: Math.max(1, Math.round(bandHeight * ratio)),
        };
        return { ...device, cssWidth: device.width / ratio, cssHeight: device.height / ratio,
                 scalePercent: Math.round(ratio * 100) };
    },
    // Sizes the canvas to the stage (which must be shown) and says whether it changed.
    fit(stage, canvas) {
        const area = stage.getBoundingClientRect();
        const size = this.of(area.width || window.innerWidth, area.height || window.innerHeight,
                             window.devicePixelRatio || 1);
        canvas.style.width = `${size.cssWidth}px`;
        canvas.style.height = `${size.cssHeight}px`;
        const changed = canvas.width !== size.width || canvas.height !== size.height;
        if (canvas.width !== size.width) canvas.width = size.width;
        if (canvas.height !== size.height) canvas.height = size.height;
        return { ...size, changed };
    },
    portrait() {
        return window.innerHeight > window.innerWidth;
    },
};
