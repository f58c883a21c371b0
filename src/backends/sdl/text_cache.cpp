/*
 * Turns a draw item's text into a texture and keeps it while it stays in use. get() looks the item
 * up by a key; on a miss it lays the text out with SDL_ttf, drops a font that proves broken and
 * tries the other, and falls back to a built-in pixel font. Fonts are opened from file bytes held
 * in memory, one per size and outline width, and shared between texts. endFrame() advances the
 * counter that dates each entry and now and then destroys those long unused, so it has to run once
 * a frame.
 */
#include "backends/sdl/text_cache.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "backends/sdl/bitmap_font.h"
#include "platform/engine.h"

namespace wl {

namespace {

constexpr std::uint64_t kKeepFrames = 300;
// Pixels each way a text may take: far beyond the game's own (1440 wide at twice the size).
constexpr int kLargestText = 4096;

// fontFor() spells these names out again to choose a substitute: change them in both places.
const char* kFontFiles[][2] = {{"brush", "fonts/brush.ttf"}, {"sans", "fonts/sans.otf"}};

SDL_Color sdl(Rgba c) { return {c.r, c.g, c.b, c.a}; }

/// Writes the key of a text into `key`: the bytes of its numbers, its font and its text. Every
/// text on screen is looked up every frame, so the key is built in place, without a number
/// written out.
void keyOf(const DrawItem& d, float scale, std::string& key) {
  // clear() keeps the string's capacity, so later keys seldom allocate.
  key.clear();
  auto add = [&key](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
  add(d.size);
  add(scale);
  add(d.color);
  add(d.outline);
  add(d.outline_width);
  add(d.wrap);
  key += d.font;
  // The numbers have fixed sizes, but the font's name does not: the zero byte marks where it ends
  // and the text begins.
  key += '\0';
  key += d.name;
}

// UTF-8, as SDL_ttf takes it: 武 (U+6B66) falls in the three-byte range and becomes E6 AD A6.
std::string encode(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) out += static_cast<char>(c);
    else if (c < 0x800) { out += static_cast<char>(0xc0 | (c >> 6)); out += static_cast<char>(0x80 | (c & 0x3f)); }
    else if (c < 0x10000) {
      out += static_cast<char>(0xe0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
      out += static_cast<char>(0xf0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    }
  }
  return out;
}

/// Punctuation that may not begin a line.
bool closesLine(char32_t c) {
  static const std::u32string kClosing = U"，。、；：！？）」』》”’…,.;:!?)";
  return kClosing.find(c) != std::u32string::npos;
}

/// The text's lines: its own line breaks, and breaks before a character that would run past
/// `wrap` pixels. Chinese text may break between any two characters, but a line does not
/// begin with closing punctuation, and where a clause ends a few characters back the line
/// breaks after it instead of inside the next clause.
std::vector<std::u32string> splitLines(const std::u32string& text, int wrap, const std::function<int(const std::u32string&)>& width) {
  constexpr std::size_t kClauseLookBack = 5;
  std::vector<std::u32string> lines{U""};
  for (char32_t c : text) {
    if (c == U'\n') { lines.emplace_back(); continue; }
    if (c < 0x20) continue;  // tabs and other control characters draw nothing
    std::u32string& line = lines.back();
    // The whole line is measured with the new character, not the character alone. A wrap of 0 or
    // less never breaks, and an empty line takes any character, however wide.
    if (wrap <= 0 || line.empty() || width(line + c) <= wrap) {
      line += c;
      continue;
    }
    std::size_t cut = line.size();
    if (closesLine(c)) cut = line.size() - 1;  // keep the punctuation with the word before it
    // Looks back for the end of a clause. With "abcde，fg" full and "h" to come, the comma is found
    // at back = 3, so cut = 8 - 3 + 1 = 6: "abcde，" stays and "fgh" opens the next line. When `c`
    // is itself punctuation the search starts at 2, so that at least one character moves down with
    // it.
    for (std::size_t back = closesLine(c) ? 2 : 1; back <= kClauseLookBack && back < line.size(); ++back)
      if (closesLine(line[line.size() - back])) {
        cut = line.size() - back + 1;
        break;
      }
    std::u32string carry = line.substr(cut) + c;
    line.erase(cut);
    lines.push_back(std::move(carry));
  }
  return lines;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const MediaFiles& media) : renderer_(renderer) {
  if (!TTF_WasInit() && TTF_Init() != 0) logError(std::string("text: ") + TTF_GetError());
  // Logged after the loop, since only then is it known whether another font was read.
  std::vector<std::string> unread;
  for (auto& [name, file] : kFontFiles) {
    FileProblem problem;
    if (auto bytes = media.read(file, problem)) fonts_[name].bytes = std::move(*bytes);
    else unread.push_back("font " + (media.root() / file).string() + " " + MediaFiles::said(problem));
  }
  for (const auto& line : unread)
    logError(line + (fonts_.empty() ? "; texts show in the built-in pixel font" : "; its texts show in the other font"));
}

// The renderer must still exist here, as it owns the textures. The fonts close before their bytes
// go, which SDL_ttf reads from while a font is open.
TextCache::~TextCache() {
  for (auto& [k, e] : entries_) SDL_DestroyTexture(e.r.texture);
  for (auto& [name, f] : fonts_)
    for (auto& [size, font] : f.sizes) TTF_CloseFont(font);
}

// "brush" is replaced by "sans", any other missing name by "brush". When the substitute is missing
// too this is end(), which font() answers with nullptr.
TextCache::Fonts::iterator TextCache::fontFor(const std::string& name) {
  auto it = fonts_.find(name);
  return it != fonts_.end() ? it : fonts_.find(name == "brush" ? "sans" : "brush");
}

// Closes every size of the font before its bytes are erased; `it` and all TTF_Font pointers from
// it are dead afterwards. A slot is null when font() has just failed to fill it. The size is
// tested before the erase, so more than 1 means another font remains.
void TextCache::drop(Fonts::iterator it, const std::string& why) {
  for (auto& [size, font] : it->second.sizes)
    if (font) TTF_CloseFont(font);
  logError("font '" + it->first + "' does not load: " + why +
           (fonts_.size() > 1 ? "; its texts show in the other font" : "; texts show in the built-in pixel font"));
  fonts_.erase(it);
}

TTF_Font* TextCache::font(const std::string& name, int size, int outline) {
  auto it = fontFor(name);
  if (it == fonts_.end()) return nullptr;
  Font& f = it->second;
  // The outline is a setting of the TTF_Font itself, so each outline width needs a font of its own
  // beside the plain one.
  auto& slot = f.sizes[{size, outline}];
  if (!slot) {
    SDL_RWops* rw = SDL_RWFromConstMem(f.bytes.data(), static_cast<int>(f.bytes.size()));
    slot = TTF_OpenFontRW(rw, 1, size);
    if (!slot) {
      drop(it, TTF_GetError());
      // `slot` went with the dropped font and may not be read any more.
      return nullptr;
    }
    TTF_SetFontHinting(slot, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(slot, outline);
  }
  return slot;
}

SDL_Surface* TextCache::renderLines(const DrawItem& d, float scale) {
  // Text is rendered at its final pixel size: size 40 at scale 2 opens the font at 80. An outline
  // with a visible colour is at least one pixel wide.
  const int size = std::max(1, static_cast<int>(std::lround(d.size * scale)));
  const int outline = d.outline.a > 0 ? std::max(1, static_cast<int>(std::lround(d.outline_width * scale))) : 0;
  TTF_Font* fill = font(d.font, size, 0);
  TTF_Font* edge = outline ? font(d.font, size, outline) : nullptr;
  // Either font() call may have dropped a font, so nothing is drawn here; get() starts over with
  // what is left.
  if (!fill || (outline && !edge)) return nullptr;
  auto width = [fill](const std::u32string& s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(fill, encode(s).c_str(), &w, &h);
    return w;
  };
  const auto lines = splitLines(bitmap_font::decode(d.name), static_cast<int>(d.wrap * scale), width);
  const int skip = TTF_FontLineSkip(fill);
  // A broken font can measure a line at a hundred thousand pixels: drawing it would take gigabytes.
  int widest = 0;
  for (const auto& line : lines) widest = std::max(widest, width(line));
  const long tall = static_cast<long>(skip) * static_cast<long>(lines.size()) + 2 * outline;
  if (widest > kLargestText || tall > kLargestText || skip <= 0) {
    drop(fontFor(d.font), "a text in it measures " + std::to_string(widest) + " x " + std::to_string(tall) +
                              " pixels, more than " + std::to_string(kLargestText) + " each way");
    return nullptr;
  }
  std::vector<SDL_Surface*> rendered;
  int w = 0;
  for (auto& line : lines) {
    const std::string utf8 = encode(line);
    SDL_Surface* s = nullptr;
    if (!utf8.empty()) {
      SDL_Surface* body = TTF_RenderUTF8_Blended(fill, utf8.c_str(), sdl(d.color));
      if (body && edge) {
        s = TTF_RenderUTF8_Blended(edge, utf8.c_str(), sdl(d.outline));
        if (s) {
          // The outlined glyphs are larger by `outline` on every side, so the fill is shifted by
          // that much to sit in their middle.
          SDL_Rect at{outline, outline, body->w, body->h};
          SDL_SetSurfaceBlendMode(body, SDL_BLENDMODE_BLEND);
          SDL_BlitSurface(body, nullptr, s, &at);
        }
        SDL_FreeSurface(body);
      } else {
        s = body;
      }
    }
    if (s) w = std::max(w, s->w);
    // An empty line is kept as nullptr, so that the lines after it hold their rows.
    rendered.push_back(s);
  }
  const int h = skip * static_cast<int>(lines.size()) + 2 * outline;
  // At least 1 x 1, so that an empty text still gives a surface: get() takes nullptr for a
  // failure.
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));
  for (std::size_t i = 0; i < rendered.size(); ++i) {
    SDL_Surface* s = rendered[i];
    if (!s) continue;
    // In a text 100 wide, a line of 60 starts at 0, 40 or 20 for left, right and centre.
    const int x = d.align < 0 ? 0 : d.align > 0 ? w - s->w : (w - s->w) / 2;
    SDL_Rect at{x, static_cast<int>(i) * skip, s->w, s->h};
    // Copies colour and alpha unchanged. Blending onto the transparent surface would darken the
    // soft edges, which are blended again when the texture is drawn.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(s, nullptr, out, &at);
    SDL_FreeSurface(s);
  }
  return out;
}

SDL_Surface* TextCache::renderPixelFont(const DrawItem& d, float scale) {
  // Whole pixels per cell pixel, so the letters stay crisp.
  const int px = std::max(1, static_cast<int>(std::lround(d.size * scale / (bitmap_font::kCellHeight + 2))));
  std::vector<std::u32string> lines{U""};
  for (char32_t c : bitmap_font::decode(d.name)) {
    if (c == U'\n') lines.emplace_back();
    else if (c >= 0x20) lines.back() += c;
  }
  // Starts at 1 so that an empty text still has a width.
  std::size_t longest = 1;
  for (auto& l : lines) longest = std::max(longest, l.size());
  const int cw = (bitmap_font::kCellWidth + 1) * px, ch = (bitmap_font::kCellHeight + 2) * px;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(longest) * cw + px, static_cast<int>(lines.size()) * ch,
                                                    32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));
  const Uint32 ink = SDL_MapRGBA(out->format, d.color.r, d.color.g, d.color.b, d.color.a);
  const Uint32 edge = SDL_MapRGBA(out->format, d.outline.r, d.outline.g, d.outline.b, d.outline.a);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    // The cells a line falls short of the longest, all of them put before it for right alignment
    // and half for centre.
    const int x0 = d.align < 0 ? 0 : static_cast<int>(longest - lines[l].size()) * cw / (d.align > 0 ? 1 : 2);
    for (std::size_t i = 0; i < lines[l].size(); ++i) {
      const std::uint8_t* rows = bitmap_font::glyph(lines[l][i]);
      // Pass 0 draws the outline and pass 1 the ink over it; without a visible outline only pass 1
      // runs.
      for (int pass = d.outline.a > 0 ? 0 : 1; pass < 2; ++pass)
        for (int y = 0; y < bitmap_font::kCellHeight; ++y)
          for (int x = 0; x < bitmap_font::kCellWidth; ++x) {
            // Bit 0x10 is the leftmost column, and each column to the right is one bit lower.
            if (!(rows[y] & (0x10 >> x))) continue;
            // With px = 4 each outline square grows by 3 on every side, to 10 x 10.
            const int grow = pass == 0 ? px / 2 + 1 : 0;
            SDL_Rect r{x0 + static_cast<int>(i) * cw + x * px - grow + px / 2, static_cast<int>(l) * ch + (y + 1) * px - grow,
                       px + 2 * grow, px + 2 * grow};
            SDL_FillRect(out, &r, pass == 0 ? edge : ink);
          }
    }
  }
  return out;
}

const TextCache::Rendered& TextCache::get(const DrawItem& item, float scale) {
  keyOf(item, scale, key_);
  // The entry is made before its texture; one left without a texture is rendered again at the next
  // lookup.
  Entry& e = entries_.try_emplace(key_).first->second;
  e.lastUsed = frame_;
  if (e.r.texture) return e.r;
  // A font found broken on the way is dropped, and the text tries the other one.
  SDL_Surface* s = nullptr;
  // A null result with fewer fonts means one was dropped, so another try makes sense; with as many
  // as before it would fail the same way. Each further turn costs a font, so the loop ends.
  while (!fonts_.empty()) {
    const std::size_t before = fonts_.size();
    s = renderLines(item, scale);
    if (s || fonts_.size() == before) break;
  }
  if (!s) s = renderPixelFont(item, scale);
  if (s) {
    e.r.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_SetTextureBlendMode(e.r.texture, SDL_BLENDMODE_BLEND);
    e.r.width = s->w;
    e.r.height = s->h;
    SDL_FreeSurface(s);
  }
  return e.r;
}

// Sweeps on every 60th frame only. A text last drawn in frame 10 survives the sweep at 300 (290
// frames old) and goes at 360 (350). References from get() may not be kept beyond this call.
void TextCache::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.r.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace wl
