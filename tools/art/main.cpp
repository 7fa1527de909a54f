/*
 * Draws a gallery of pictures in parallel and writes them as PNGs. The command line's regular
 * expression thins the gallery before anything is drawn; worker threads then draw and save what is
 * left, and the finished canvases, still in gallery order, can be laid out on one contact sheet.
 * An exception on the way, from a bad expression to a failed write, ends the program with status
 * 1.
 */
#include <CLI/CLI.hpp>
#include <atomic>
#include <future>
#include <iostream>
#include <regex>
#include <thread>

#include "kit/png_file.h"
#include "subjects.h"

namespace art {
namespace {

Gallery Choose(const std::regex& wanted) {
    Gallery gallery;
    for (const auto add : {AddHero, AddSneakers, AddBasement, AddPortraits, AddMenus, AddEffects, AddFoes,
                           AddWorld1, AddWorld2, AddWorld3, AddWorld4, AddWorld5, AddIcon})
        add(gallery);
    std::erase_if(gallery, [&](const Picture& picture) { return !std::regex_search(picture.file, wanted); });
    return gallery;
}

std::vector<Canvas> DrawAll(const Gallery& gallery, const std::filesystem::path& folder) {
    // One slot per picture exists before the threads start, so a worker writes to elements no
    // other worker touches and the vector needs no lock.
    std::vector<Canvas> drawn(gallery.size(), Canvas(0, 0));
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < gallery.size(); i = next++) {
            drawn[i] = gallery[i].draw();
            WritePng(drawn[i], folder / gallery[i].file);
        }
    };
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // get() rethrows a worker's exception here. The remaining futures then wait for their threads
    // as they are destroyed, before `next` and `drawn` go away.
    for (auto& worker : workers) worker.get();
    return drawn;
}

// Lays the pictures out in rows on grey. A sheet wider than the page continues on the next row.
Canvas ContactSheet(const std::vector<Canvas>& pictures, int zoom) {
    constexpr int kPageWidth = 1800, kGap = 4;
    // Layout happens before enlargement: at zoom 3 a row holds 600 pixels.
    const int width = kPageWidth / zoom;
    std::vector<std::tuple<Canvas, int, int>> placed;
    int x = 0, y = 0, bottom = 0;
    for (const Canvas& picture : pictures) {
        for (int left = 0; left < picture.Width(); left += width) {
            const int part = std::min(width, picture.Width() - left);
            if (x + part > width) x = 0, y = bottom + kGap;
            placed.emplace_back(picture.Cropped(left, 0, part, picture.Height()), x, y);
            x += part + kGap;
            bottom = std::max(bottom, y + picture.Height());
        }
    }
    // At least one row high, so an empty selection still gives a sheet.
    Canvas sheet(width, std::max(bottom, 1), 0x687088);
    for (const auto& [picture, left, top] : placed) sheet.Draw(picture, left, top);
    return sheet.Enlarged(zoom);
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
    std::filesystem::path folder, sheet;
    std::string only = ".";
    int zoom = 3;
    CLI::App options("Draws the pictures of Orvik.");
    options.add_option("folder", folder, "Where the pictures go")->required();
    options.add_option("--only", only, "Draw only the files whose names match this regular expression");
    options.add_option("--sheet", sheet, "Also write what was drawn to this PNG, as one contact sheet");
    options.add_option("--zoom", zoom, "The contact sheet's enlargement")->check(CLI::Range(1, 16));
    CLI11_PARSE(options, argc, argv);

    try {
        const std::vector<art::Canvas> drawn = art::DrawAll(art::Choose(std::regex(only)), folder);
        // A bare file name has an empty parent path; made absolute, it gives WritePng a folder to
        // create.
        if (!sheet.empty()) art::WritePng(art::ContactSheet(drawn, zoom), std::filesystem::absolute(sheet));
        std::cout << drawn.size() << " pictures drawn\n";
    } catch (const std::exception& error) {
        std::cerr << "orvik-art: " << error.what() << '\n';
        return 1;
    }
}
