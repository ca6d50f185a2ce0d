// The demo map seen from fixed cameras, rendered by code from the streamed background's ground
// (DemoFondo.h) with the houses raised as boxes: camera-view files of every version
// ("DATA\FONDOS\DEMO0.CAM" to "DEMO3.CAM"), the scenario data file "DATA\FONDOS\DEMO.FDE" (view
// blocks with their embedded library, and the scene variants "CASA_QUEMADA" and "PUENTE_ROTO")
// and the water file "DATA\FONDOS\DEMO.H2O" (the river and the pond).
//
// World coordinates are the sector map's (DemoSectores.cpp, and every place in the mission): x
// the map picture's column, y its row, z up. The camera's y grows up the screen, so the views
// show the map's rows from bottom to top, and a creature stands on the ground the map gives it.
// Views: 0 looks straight down on the whole map (3072 x 2048, the streamed background's size);
// 1 looks at the bridge at 45 degrees from the road's side (1024 x 768); 2 looks at the building at
// 45 degrees from the meadow's side, the river at its foot, so that its low-y wall shows its face
// (1024 x 768); 3, the special view, is the bridge's again. The player turns through views 0 to 2;
// the special view, the last, stays out of that cycle. Version 0 stores the pictures; versions 1 to 3 only the water runs over the streamed background, and
// version 3 an alternative for view 0 (the pond opaque). Occluders: the bridge (two masks) and
// every house (one mask each where it shows). Every file is read back with the game's readers.
#include "DemoFondo.h"
#include "EscritorDemo.h"

#include "EngineGrafico/Escena/GEMascaraGrafica.h"
#include "EngineGrafico/Escena/VistasEscenario.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "data/FlujoFicheroMemoria.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorFDES.h"
#include "formatos/EscritorGRL.h"
#include "formatos/EscritorH2O.h"
#include "formatos/EscritorVistasCamara.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

namespace fs = std::filesystem;

constexpr float kAlturaCasa = 40.0f;
constexpr float kAlturaPuente = 2.0f;
constexpr int32_t kPuente = 0;  // occluder of the bridge; house k is occluder k + 1

struct Camara {
    float inclinacion;  // degrees; the rotation is 0
    float origen[2];
    int32_t ancho, alto;
};
// The building's view puts the map's top row at the picture's top and the building's middle
// (x 1835) at its middle column.
constexpr int32_t kNumVistas = 4;
const Camara kVistas[kNumVistas] = {
    {90.0f, {0.0f, float(demo::kAltoFondoDemo)}, demo::kAnchoFondoDemo, demo::kAltoFondoDemo},
    {45.0f, {-868.0f, 1072.0f}, 1024, 768},
    {45.0f, {-1323.0f, 1448.0f}, 1024, 768},
    {45.0f, {-868.0f, 1072.0f}, 1024, 768}};

GETransformacion Transformacion(const Camara& c)
{
    GETransformacion t;
    const int32_t inclinacion = int32_t(uint32_t(int64_t(double(c.inclinacion) * 4294967296.0 / 360.0)));
    t.InicializaPunto(0, inclinacion, c.origen);
    return t;
}

// A house's footprint in world coordinates.
struct Caja {
    float x0, y0, x1, y1, altura;
};
std::vector<Caja> Cajas()
{
    std::vector<Caja> cajas;
    for (const demo::CasaDemo& c : demo::CasasDemo())
        cajas.push_back({float(c.x), float(c.y), float(c.x + c.ancho), float(c.y + c.alto), kAlturaCasa});
    return cajas;
}

// What a screen point shows: the surface nearest the camera along its ray.
struct Muestra {
    int32_t ocluidor = -1;
    float p[3] = {0, 0, 0};
    bool pared = false;
};

// The highest point of the ray from a (ground) to b (at the house's height) inside the footprint.
bool CortaCaja(const float a[3], const float b[3], const Caja& c, float& t)
{
    float t0 = 0.0f, t1 = 1.0f;
    const float d[2] = {b[0] - a[0], b[1] - a[1]};
    const float lo[2] = {c.x0, c.y0}, hi[2] = {c.x1, c.y1};
    for (int k = 0; k < 2; ++k) {
        if (std::fabs(d[k]) < 1e-6f) {
            if (a[k] < lo[k] || a[k] >= hi[k]) return false;
            continue;
        }
        float e = (lo[k] - a[k]) / d[k], f = (hi[k] - a[k]) / d[k];
        if (e > f) std::swap(e, f);
        t0 = std::max(t0, e);
        t1 = std::min(t1, f);
    }
    if (t0 > t1) return false;
    t = t1;
    return true;
}

Muestra MuestraEn(const GETransformacion& t, const std::vector<Caja>& cajas, float sx, float sy)
{
    Muestra m;
    const float s[2] = {sx, sy};
    // The ray is affine in the height: its ground point and its point one unit up give the rest.
    float a[3], uno[3];
    t.Desproyecta(a, s, 0.0f);
    t.Desproyecta(uno, s, 1.0f);
    std::memcpy(m.p, a, sizeof a);
    float mejor = -1.0f;
    for (size_t k = 0; k < cajas.size(); ++k) {
        const float h = cajas[k].altura;
        const float b[3] = {a[0] + h * (uno[0] - a[0]), a[1] + h * (uno[1] - a[1]), h};
        float f;
        if (!CortaCaja(a, b, cajas[k], f) || f * h <= mejor) continue;
        mejor = f * h;
        m.ocluidor = int32_t(k) + 1;
        for (int i = 0; i < 3; ++i) m.p[i] = a[i] + f * (b[i] - a[i]);
        m.pared = f < 0.999f;
    }
    if (m.ocluidor < 0) {
        const int32_t x = int32_t(std::floor(m.p[0])), y = int32_t(std::floor(m.p[1]));
        if (demo::IsPuenteDemo(x, y)) m.ocluidor = kPuente;
    }
    return m;
}

// The pictures' palette: 8 levels of red and green, 4 of blue.
uint8_t Indice(const uint8_t* rgb) { return uint8_t((rgb[0] >> 5) << 5 | (rgb[1] >> 5) << 2 | (rgb[2] >> 6)); }
std::vector<uint8_t> PaletaCubo()
{
    std::vector<uint8_t> p(768);
    for (int32_t i = 0; i < 256; ++i) {
        p[size_t(i) * 3] = uint8_t(((i >> 5) & 7) * 255 / 7);
        p[size_t(i) * 3 + 1] = uint8_t(((i >> 2) & 7) * 255 / 7);
        p[size_t(i) * 3 + 2] = uint8_t((i & 3) * 255 / 3);
    }
    return p;
}

// A rendered view: colour index, run kind and water (0 dry, 1 river, 2 pond) per pixel.
struct Vista {
    int32_t ancho = 0, alto = 0;
    std::vector<uint8_t> indices, tipos, agua;
    // The water the surfaces' meshes cover: the river runs on under the footbridge, whose planks
    // hide it, so that the meshes are those of the river whole.
    std::vector<uint8_t> aguaMalla;
};

Vista Renderiza(int32_t v, const std::vector<Caja>& cajas)
{
    const Camara& c = kVistas[v];
    const GETransformacion t = Transformacion(c);
    const demo::ImagenRGB& fondo = demo::FondoDemo();
    Vista r;
    r.ancho = c.ancho, r.alto = c.alto;
    const size_t n = size_t(c.ancho) * size_t(c.alto);
    r.indices.resize(n), r.tipos.resize(n), r.agua.resize(n), r.aguaMalla.resize(n);
    for (int32_t y = 0; y < c.alto; ++y)
        for (int32_t x = 0; x < c.ancho; ++x) {
            const size_t i = size_t(y) * size_t(c.ancho) + size_t(x);
            // Looking straight down the picture is the ground itself, roofs and all; the
            // camera's y grows up the screen, so the map's rows come bottom to top.
            Muestra m;
            if (v == 0) {
                m.p[0] = float(x), m.p[1] = float(demo::kAltoFondoDemo - 1 - y);
                m.ocluidor = demo::IsPuenteDemo(x, demo::kAltoFondoDemo - 1 - y) ? kPuente : -1;
            } else {
                m = MuestraEn(t, cajas, float(x) + 0.5f, float(y) + 0.5f);
            }
            const int32_t fx = int32_t(std::floor(m.p[0])), fy = int32_t(std::floor(m.p[1]));
            uint8_t rgb[3] = {30, 60, 30};
            if (m.pared) {
                const int32_t banda = int32_t(m.p[2]) % 8 == 0 ? 30 : 0;
                rgb[0] = uint8_t(130 - banda), rgb[1] = uint8_t(90 - banda), rgb[2] = uint8_t(60 - banda / 2);
            } else if (fx >= 0 && fy >= 0 && fx < int32_t(fondo.ancho) && fy < int32_t(fondo.alto)) {
                std::memcpy(rgb, fondo.Pixel(uint32_t(fx), uint32_t(fy)), 3);
            }
            r.indices[i] = Indice(rgb);
            const bool suelo = m.ocluidor < 0;
            r.aguaMalla[i] = !suelo ? 0 : demo::IsRioDemo(fx, fy) ? 1 : demo::IsEstanqueDemo(fx, fy) ? 2 : 0;
            // The footbridge's planks lie over the river: no water runs over them.
            r.agua[i] = demo::IsPasarelaDemo(fx, fy) ? 0 : r.aguaMalla[i];
            r.tipos[i] = r.agua[i] != 0 ? demo::RUN_IMAGEN_AGUA : demo::RUN_IMAGEN;
        }
    return r;
}

// The screen box of an occluder in a view, clipped to the picture; false when it misses it.
bool Caja2D(const GETransformacion& t, const Camara& c, float x0, float y0, float x1, float y1, float h, GERect& r)
{
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (float x : {x0, x1})
        for (float y : {y0, y1})
            for (float z : {0.0f, h}) {
                const float p[3] = {x, y, z};
                float s[2];
                t.Proyecta(s, p);
                minX = std::min(minX, s[0]), maxX = std::max(maxX, s[0]);
                minY = std::min(minY, s[1]), maxY = std::max(maxY, s[1]);
            }
    const int32_t a = std::max(0, int32_t(std::floor(minX)) - 1), b = std::max(0, int32_t(std::floor(minY)) - 1);
    const int32_t e = std::min(c.ancho, int32_t(std::ceil(maxX)) + 1),
                  f = std::min(c.alto, int32_t(std::ceil(maxY)) + 1);
    r = {a, b, e - a, f - b};
    return r.ancho > 0 && r.alto > 0;
}

// The coverage codes of an occluder over a box: 2 x 2 samples a pixel, all on it 2, some 1.
std::vector<uint8_t> Cobertura(int32_t v, const std::vector<Caja>& cajas, int32_t ocluidor, const GERect& r)
{
    const GETransformacion t = Transformacion(kVistas[v]);
    std::vector<uint8_t> codigos(size_t(r.ancho) * size_t(r.alto));
    for (int32_t y = 0; y < r.alto; ++y)
        for (int32_t x = 0; x < r.ancho; ++x) {
            int32_t dentro = 0;
            for (float dy : {0.25f, 0.75f})
                for (float dx : {0.25f, 0.75f}) {
                    const float sx = float(r.x + x) + dx, sy = float(r.y + y) + dy;
                    int32_t o;
                    if (v == 0) {
                        const float wy = float(demo::kAltoFondoDemo) - sy;
                        o = demo::IsPuenteDemo(int32_t(sx), int32_t(std::floor(wy))) ? kPuente : -1;
                        for (size_t k = 0; k < cajas.size() && o < 0; ++k) {
                            if (sx >= cajas[k].x0 && sx < cajas[k].x1 && wy >= cajas[k].y0 && wy < cajas[k].y1)
                                o = int32_t(k) + 1;
                        }
                    } else {
                        o = MuestraEn(t, cajas, sx, sy).ocluidor;
                    }
                    dentro += o == ocluidor;
                }
            codigos[size_t(y) * size_t(r.ancho) + size_t(x)] = uint8_t(dentro == 4 ? 2 : dentro > 0 ? 1 : 0);
        }
    return codigos;
}

// The tight box of the non-zero codes of [x0, x1) of a coverage, its codes, and a mask made of them.
struct MascaraDemo {
    uint32_t ocluidor;
    GERect rect;
    std::vector<uint8_t> codigos;
};
bool Recorta(const std::vector<uint8_t>& c, const GERect& r, int32_t x0, int32_t x1, uint32_t ocluidor, MascaraDemo& m)
{
    int32_t a = x1, b = r.alto, e = -1, f = -1;
    for (int32_t y = 0; y < r.alto; ++y)
        for (int32_t x = x0; x < x1; ++x)
            if (c[size_t(y) * size_t(r.ancho) + size_t(x)] != 0)
                a = std::min(a, x), b = std::min(b, y), e = std::max(e, x), f = std::max(f, y);
    if (e < 0) return false;
    m.ocluidor = ocluidor;
    m.rect = {r.x + a, r.y + b, e - a + 1, f - b + 1};
    for (int32_t y = b; y <= f; ++y)
        for (int32_t x = a; x <= e; ++x) m.codigos.push_back(c[size_t(y) * size_t(r.ancho) + size_t(x)]);
    return true;
}

// The masks of a view in occluder order: the bridge in two halves, then the houses that show.
std::vector<MascaraDemo> Mascaras(int32_t v, const std::vector<Caja>& cajas)
{
    const Camara& c = kVistas[v];
    const GETransformacion t = Transformacion(c);
    std::vector<MascaraDemo> mascaras;
    GERect r;
    if (Caja2D(t, c, 1500, 800, 1560, 1400, 0, r)) {
        const std::vector<uint8_t> codigos = Cobertura(v, cajas, kPuente, r);
        for (int32_t mitad = 0; mitad < 2; ++mitad) {
            MascaraDemo m;
            if (Recorta(codigos, r, mitad * r.ancho / 2, (mitad + 1) * r.ancho / 2, kPuente, m)) mascaras.push_back(m);
        }
    }
    for (size_t k = 0; k < cajas.size(); ++k) {
        const Caja& b = cajas[k];
        if (!Caja2D(t, c, b.x0, b.y0, b.x1, b.y1, b.altura, r)) continue;
        MascaraDemo m;
        if (Recorta(Cobertura(v, cajas, int32_t(k) + 1, r), r, 0, r.ancho, uint32_t(k) + 1, m)) mascaras.push_back(m);
    }
    return mascaras;
}

std::vector<demo::OcluidorCamara> Ocluidores(const std::vector<Caja>& cajas)
{
    std::vector<demo::OcluidorCamara> o;
    auto caja = [&](float x0, float y0, float x1, float y1, float h) {
        demo::OcluidorCamara c;
        c.posicion[0] = int32_t((x0 + x1) / 2), c.posicion[1] = int32_t((y0 + y1) / 2);
        const float dx = (x1 - x0) / 2, dy = (y1 - y0) / 2;
        c.plano = {{-dx, -dy}, {dx, -dy}, {dx, dy}, {-dx, dy}};
        c.ecuacion[3] = -h;
        o.push_back(c);
    };
    caja(1500, 800, 1560, 1400, kAlturaPuente);
    for (const Caja& b : cajas) caja(b.x0, b.y0, b.x1, b.y1, b.altura);
    return o;
}

// The delta form of a mask, made by the game's own encoder.
std::vector<uint8_t> Delta(const MascaraDemo& m)
{
    const std::vector<uint8_t> plana = demo::MascaraPlana(m.codigos.data(), m.rect.ancho, m.rect.alto);
    GEMascaraGrafica p;
    if (p.Crea(m.rect, int32_t(plana.size()) - 4 * m.rect.alto) != 0) return {};
    std::memcpy(p.GetTablaFilas(), plana.data(), plana.size());
    GEMascaraGraficaDelta d;
    if (p.Valida() != 0 || !d.Convierte(&p)) return {};
    return std::vector<uint8_t>(d.GetTabla(), d.GetTabla() + d.GetTamTotal());
}

std::vector<uint8_t> Superpuesta(const Vista& r, bool estanqueOpaco)
{
    std::vector<std::vector<uint8_t>> filas;
    std::vector<uint8_t> tipos(size_t(r.ancho));
    for (int32_t y = 0; y < r.alto; ++y) {
        for (int32_t x = 0; x < r.ancho; ++x) {
            const uint8_t a = r.agua[size_t(y) * size_t(r.ancho) + size_t(x)];
            tipos[size_t(x)] = a == 0 ? 0 : a == 2 && estanqueOpaco ? 1 : 2;
        }
        filas.push_back(demo::CodificaFilaAgua(tipos.data(), uint32_t(r.ancho)));
    }
    return demo::ImagenSuperpuesta(uint32_t(r.ancho), filas);
}

std::vector<uint8_t> ImagenV0(const Vista& r)
{
    std::vector<std::vector<uint8_t>> filas;
    for (int32_t y = 0; y < r.alto; ++y) {
        const size_t i = size_t(y) * size_t(r.ancho);
        filas.push_back(demo::CodificaFilaFondo(&r.indices[i], &r.tipos[i], uint32_t(r.ancho)));
    }
    return demo::ImagenFondoV0(uint32_t(r.ancho), PaletaCubo(), filas);
}

// The water: a surface over the cells of the view that hold water of each kind.
demo::FicheroH2O Agua(const Vista* vistas)
{
    demo::FicheroH2O f;
    f.texturas.assign(2, std::vector<uint8_t>(65536));
    for (int32_t v = 0; v < 256; ++v)
        for (int32_t u = 0; u < 256; ++u) {
            const float a =
                std::sin(float(u) * 0.19635f) * 0.5f + std::sin(float(v) * 0.0982f + float(u) * 0.049f) * 0.5f;
            f.texturas[0][size_t(v) * 256 + size_t(u)] = uint8_t(127.5f + 127.0f * a);
            f.texturas[1][size_t(v) * 256 + size_t(u)] = uint8_t(((u / 16 + v / 16) & 1) * 40 + (u ^ v) % 64);
        }
    f.paletas.resize(2);
    for (int32_t i = 0; i < 256; ++i) {
        auto rgb = [](int32_t r, int32_t g, int32_t b) { return uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3)); };
        f.paletas[0][size_t(i)] = rgb(20 + i / 6, 70 + i / 3, 130 + i / 3);
        f.paletas[1][size_t(i)] = rgb(40 + i / 4, 80 + i / 4, 50 + i / 5);
    }
    f.vistas.resize(kNumVistas);
    for (int32_t v = 0; v < kNumVistas; ++v) {
        const Vista& r = vistas[v];
        for (uint8_t tipo : {uint8_t(1), uint8_t(2)}) {
            auto usa = [&](int32_t x, int32_t y, int32_t w, int32_t h) {
                for (int32_t j = y; j < y + h; ++j)
                    for (int32_t i = x; i < x + w; ++i)
                        if (r.aguaMalla[size_t(j) * size_t(r.ancho) + size_t(i)] == tipo) return true;
                return false;
            };
            demo::SuperficieH2O s = demo::MallaAgua(tipo == 1 ? "RIO" : "ESTANQUE", tipo - 1u, 0, 0, r.ancho, r.alto,
                                                    v == 0 ? 64 : 32, 0.25f, usa);
            if (!s.triangulos.empty()) f.vistas[size_t(v)].push_back(std::move(s));
        }
    }
    return f;
}

// The data file: a boat on the river, a burnt roof and a broken bridge as blocks of view 0.
demo::FicheroFDES Datos(size_t mascarasPuente)
{
    demo::FicheroFDES f;
    f.numVistas = kNumVistas;
    const std::vector<uint8_t> paleta = PaletaCubo();
    auto imagen = [](const char* nombre, int32_t w, int32_t h, auto color) {
        demo::ImagenGRL im;
        im.nombre = nombre;
        im.ancho = w, im.alto = h;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) im.indices.push_back(color(x, y));
        return im;
    };
    const std::vector<demo::ImagenGRL> imagenes = {
        imagen("BARCA", 24, 10,
               [](int32_t x, int32_t y) {
                   const float dx = (float(x) - 11.5f) / 12.0f, dy = (float(y) - 4.5f) / 5.0f;
                   return uint8_t(dx * dx + dy * dy < 1.0f ? (y < 3 ? 0x6D : 0x88) : 0);
               }),
        imagen("TEJADO_QUEMADO", 110, 140,
               [](int32_t x, int32_t y) { return uint8_t(((x * 7 + y * 3) % 11) < 3 ? 0x25 : 0x21); }),
        imagen("PUENTE_ROTO", 60, 30, [](int32_t x, int32_t y) { return uint8_t((x + y) % 9 == 0 ? 0x4A : 0x06); }),
    };
    demo::ConstruyeGRL(imagenes, {{"CUBO", paleta}}, f.libreria);
    const int32_t rio = int32_t(demo::CentroRioDemo(1530));
    f.bloques = {{0, {0, 0, 0}, 1300, int32_t(demo::CentroRioDemo(1300)) - 5},
                 {1, {1, 0, 0}, 120, 230},
                 {2, {2, 0, 0}, 1500, rio - 15}};
    f.listas = {{0}, {}, {}, {}};
    demo::EntradaFDES quemada{"CASA_QUEMADA", {}};
    quemada.vistas.resize(kNumVistas);
    quemada.vistas[0][1] = {1};
    demo::EntradaFDES roto{"PUENTE_ROTO", {}};
    roto.vistas.resize(kNumVistas);
    roto.vistas[0][1] = {2};
    for (uint32_t k = 0; k < mascarasPuente; ++k) roto.vistas[0][2].push_back(k);
    f.entradas = {quemada, roto};
    f.apagadas.resize(kNumVistas);
    return f;
}

std::unique_ptr<Fichero> Memoria(const std::vector<uint8_t>& b) { return std::make_unique<FlujoFicheroMemoria>(b); }

// Every view of a camera file loads with its masks, pictures and water through the game's readers.
bool LeeDeVuelta(const std::vector<uint8_t>& camara, const std::vector<uint8_t>& agua,
                 const std::vector<uint8_t>& datos)
{
    VistasEscenario e;
    if (e.camaras.CargaDeFlujo(&e, Memoria(camara), Memoria(agua), Memoria(datos)) != 0) return false;
    if (e.camaras.PreparaVistas() != 0 || !e.agua.IsCargada() || !e.bloques.IsListo()) return false;
    for (int32_t v = 0; v < e.camaras.GetNumVistas(); ++v)
        if (e.camaras.PrecargaVista(v, true) != 0 || !e.camaras.GetVista(v)->mascarasCargadas) return false;
    return true;
}

int EscribeVistas(const fs::path& instalacion)
{
    const std::vector<Caja> cajas = Cajas();
    const Vista vistas[kNumVistas] = {Renderiza(0, cajas), Renderiza(1, cajas), Renderiza(2, cajas),
                                      Renderiza(3, cajas)};
    const std::vector<MascaraDemo> mascaras[kNumVistas] = {Mascaras(0, cajas), Mascaras(1, cajas), Mascaras(2, cajas),
                                                           Mascaras(3, cajas)};
    size_t puente = 0;
    for (const MascaraDemo& m : mascaras[0]) puente += m.ocluidor == kPuente;
    const std::vector<uint8_t> agua = demo::EscribeH2O(Agua(vistas));
    const std::vector<uint8_t> datos = demo::EscribeFDES(Datos(puente));
    const fs::path carpeta = instalacion / "DATA" / "FONDOS";
    const fs::path mision = instalacion / "DATA" / "MISIONES" / "DEMO";
    for (uint32_t version = 0; version < 4; ++version) {
        demo::FicheroVistasCamara f;
        f.version = version;
        f.nombre = "DEMO";
        f.ordenado = 1;
        f.ocluidores = Ocluidores(cajas);
        for (int32_t v = 0; v < kNumVistas; ++v) {
            demo::VistaCamaraFichero vc;
            vc.x = kVistas[v].origen[0], vc.y = kVistas[v].origen[1];
            vc.rotacion = 0.0f, vc.inclinacion = kVistas[v].inclinacion;
            for (const MascaraDemo& m : mascaras[v]) {
                demo::MascaraCamara mc;
                mc.ocluidor = m.ocluidor;
                mc.x = m.rect.x, mc.y = m.rect.y, mc.ancho = m.rect.ancho, mc.alto = m.rect.alto;
                mc.datos = version >= 2 ? Delta(m) : demo::MascaraPlana(m.codigos.data(), m.rect.ancho, m.rect.alto);
                vc.mascaras.push_back(mc);
            }
            if (version == 0) vc.imagen = ImagenV0(vistas[v]);
            if (version >= 1) vc.superpuesta = Superpuesta(vistas[v], false);
            if (version == 3 && v == 0) vc.alternativa = Superpuesta(vistas[v], true);
            f.vistas.push_back(std::move(vc));
        }
        const std::vector<uint8_t> bytes = demo::EscribeVistasCamara(f);
        if (!LeeDeVuelta(bytes, agua, datos)) {
            std::fprintf(stderr, "DEMO%u.CAM does not load back\n", version);
            return 1;
        }
        char nombre[16];
        std::snprintf(nombre, sizeof nombre, "DEMO%u.CAM", version);
        if (!demo::GuardaBytes(carpeta / nombre, bytes)) return 1;
        // The demo mission's outdoor scenarios, by day and by night, show the same map.
        if (version == 0)
            for (const char* vista : {"EXTERIOR.VIS", "EXTERIOR_NOCHE.VIS"})
                if (!demo::GuardaBytes(mision / vista, bytes)) return 1;
    }
    for (const char* nombre : {"EXTERIOR.AGU", "EXTERIOR_NOCHE.AGU"})
        if (!demo::GuardaBytes(mision / nombre, agua)) return 1;
    if (!demo::GuardaBytes(mision / "EXTERIOR.FDE", datos)) return 1;
    return demo::GuardaBytes(carpeta / "DEMO.H2O", agua) && demo::GuardaBytes(carpeta / "DEMO.FDE", datos) ? 0 : 1;
}

// Beside the streamed background, outside the packs; the mission's copies go into the second pack.
const demo::RegistroEscritorDemo kRegistroVistas("DEMO.CAM", 1110, &EscribeVistas);

}  // namespace
