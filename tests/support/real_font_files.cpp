/*
 * Lists where fonts lie inside firmware images, boot programs and code-page files, so that a font
 * search can be held against known answers. An item gives a font's offset in bytes and its height,
 * and a third number where the font has fewer than 256 glyphs. Files with the same layout share
 * one of the lists named at the top. Nothing here opens the files or checks that they are
 * installed. The table is built on the first call, and later calls return the same one.
 */
#include "support/real_font_files.h"

namespace testsupport {

const std::vector<RealFontFile>& RealFontFiles() {
    static const std::vector<RealFontFile> files = [] {
        // The three fonts lie back to back, 256 glyphs each: 29632 + 256 * 16 = 33728, and 33728 +
        // 256 * 14 = 37312. A mistyped offset shows up in this sum.
        const std::vector<FontInFile> seaVga = {{29632, 16}, {33728, 14}, {37312, 8}};
        const std::vector<FontInFile> lgplVga = {{3960, 8}, {6008, 14}, {9592, 16}};
        // The same order and spacing as lgplVga, 14 bytes further on; the small variant below
        // starts 8 bytes earlier than lgplVga.
        const std::vector<FontInFile> lgplVgaDebug = {{3974, 8}, {6022, 14}, {9606, 16}};
        const std::vector<FontInFile> lgplVgaSmall = {{3952, 8}, {6000, 14}, {9584, 16}};
        // Headers lie between these fonts. The first glyphs follow a 28-byte entry and two 6-byte
        // headers, at 40; after that each font adds its glyphs and one more 6-byte header: 40 +
        // 4096 + 6 = 4142, and 4142 + 3584 + 6 = 7732.
        const std::vector<FontInFile> codePage = {{40, 16}, {4142, 14}, {7732, 8}};
        // The system BIOS offsets follow from the segment address: FA6Eh is 64110, and 129646 is
        // 65536 + 64110, in the second 64 KB of the image, while 260718 is 3 * 65536 + 64110, in
        // the fourth.
        return std::vector<RealFontFile>{
            // seabios: the system BIOS keeps glyphs 0-127 of its 8x8 font at F000:FA6E.
            {"/usr/share/seabios/bios.bin", {{129646, 8, 128}}},
            {"/usr/share/seabios/bios-256k.bin", {{260718, 8, 128}}},
            {"/usr/share/seabios/bios-microvm.bin", {{129646, 8, 128}}},
            {"/usr/share/seabios/vgabios-ati.bin", seaVga},
            {"/usr/share/seabios/vgabios-bochs-display.bin",
             {{18688, 16}, {22784, 14}, {26368, 8}}},
            {"/usr/share/seabios/vgabios-cirrus.bin", {{29312, 16}, {33408, 14}, {36992, 8}}},
            {"/usr/share/seabios/vgabios-isavga.bin", {{29216, 16}, {33312, 14}, {36896, 8}}},
            {"/usr/share/seabios/vgabios-qxl.bin", seaVga},
            {"/usr/share/seabios/vgabios-ramfb.bin", {{18848, 16}, {22944, 14}, {26528, 8}}},
            {"/usr/share/seabios/vgabios-stdvga.bin", seaVga},
            {"/usr/share/seabios/vgabios-virtio.bin", seaVga},
            {"/usr/share/seabios/vgabios-vmware.bin", seaVga},
            {"/usr/share/vgabios/vgabios.bin", lgplVga},
            {"/usr/share/vgabios/vgabios.banshee.bin", lgplVgaSmall},
            {"/usr/share/vgabios/vgabios.cirrus.bin", lgplVgaSmall},
            {"/usr/share/vgabios/vgabios.cirrus.debug.bin", lgplVgaSmall},
            {"/usr/share/vgabios/vgabios.debug.bin", lgplVgaDebug},
            {"/usr/share/vgabios/vgabios.qxl.bin", lgplVga},
            {"/usr/share/vgabios/vgabios.qxl.debug.bin", lgplVgaDebug},
            {"/usr/share/vgabios/vgabios.vmware.bin", lgplVga},
            {"/usr/share/vgabios/vgabios.vmware.debug.bin", lgplVgaDebug},
            // memtest86+: the font of its frame-buffer console.
            {"/boot/memtest86+ia32.bin", {{83264, 16}}},
            {"/boot/memtest86+ia32.efi", {{83264, 16}}},
            {"/boot/memtest86+x64.bin", {{82336, 16}}},
            {"/boot/memtest86+x64.efi", {{82336, 16}}},
            // console-data's DOS code-page files: three fonts each behind small headers. The
            // 8x8 font of 972.cp is empty in its ASCII half, and no font there.
            {"/usr/share/consolefonts/161.cp", codePage},
            {"/usr/share/consolefonts/162.cp", codePage},
            {"/usr/share/consolefonts/163.cp", codePage},
            {"/usr/share/consolefonts/164.cp", codePage},
            {"/usr/share/consolefonts/165.cp", codePage},
            {"/usr/share/consolefonts/737.cp", codePage},
            {"/usr/share/consolefonts/880.cp", codePage},
            {"/usr/share/consolefonts/972.cp", {{40, 16}, {4142, 14}}},
        };
    }();
    return files;
}

}  // namespace testsupport
