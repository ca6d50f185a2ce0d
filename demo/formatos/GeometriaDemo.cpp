#include "formatos/GeometriaDemo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "Juego/Geometria/FlagsPoligono.h"

namespace demo {
namespace {

using Punto = MallaSector::Punto;

constexpr float kAgua = -45.0f;  // surface of the river and the pond
constexpr float kVado = kAgua;  // the ford: level with the river, a wader steps off it into deep water
constexpr float kMeseta = 80.0f;
constexpr float kAnden = 40.0f;
constexpr float kRoca = 200.0f;  // top of the rock above the river's south bank
constexpr float kTejado = 300.0f;  // top of house blocks and walls
constexpr float kPlantaAlta = 100.0f;
constexpr float kPila = -5.0f;  // top of the pier under the bridge, 5 below its deck

// Column lines of the bands from the top of the map to the river's south bank (L1), and of the
// bands below y = 1500 (LE): each house of a row sits inside one column.
const std::vector<float> kL1 = {0,    250,  400,  550,  700,  850,  1000, 1150, 1300, 1460, 1500, 1560,
                                1680, 1820, 1960, 2100, 2240, 2380, 2520, 2660, 2800, 2940, 3072};
const std::vector<float> kLE = {0,    250,  400,  550,  700,  850,  1000, 1150, 1300, 1460,
                                1500, 1560, 1700, 1950, 2180, 2410, 2640, 2860, 3072};

// A line across the map, y as a function of x, with the x of its vertices.
struct Frontera {
    std::function<float(float)> y;
    std::vector<float> xs;
};

Frontera Recta(float y, std::vector<float> xs)
{
    return {[y](float) { return y; }, std::move(xs)};
}

std::vector<float> Union(std::vector<float> a, const std::vector<float>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    a.erase(std::unique(a.begin(), a.end()), a.end());
    return a;
}

void Zona(PoligonoSector& p, int32_t zona) { p.zonas[zona / 32] |= 1u << (zona % 32); }

void Suelo(PoligonoSector& p, uint8_t grafico, float altura = 0.0f)
{
    PonPlano(p, altura);
    p.flags |= POLIGONO_TRANSITABLE;
    p.terreno = TERRENO_TIERRA;
    p.grafico = grafico;
}
void Hierba(PoligonoSector& p) { Suelo(p, TERRENOGRAFICO_HIERBA); }
void Asfalto(PoligonoSector& p)
{
    Suelo(p, TERRENOGRAFICO_ASFALTO);
    Zona(p, ZONA_CARRETERA);
}
// A block nobody walks on: a roof or a wall, up to the ceiling.
void Macizo(PoligonoSector& p)
{
    PonPlano(p, kTejado);
    p.flags |= POLIGONO_OCLUSOR | POLIGONO_NOVISTAS | POLIGONO_OCLUSOREXPLOS | POLIGONO_HASTA_TECHO;
}

class Mapa {
public:
    explicit Mapa(float desplazaX = 0.0f, float desplazaY = 0.0f) : dx(desplazaX), dy(desplazaY) {}

    Punto P(float x, float y) const { return {x + dx, y + dy}; }

    // A cell of a band between two lines, from column xa to xb: the upper line's vertices left to
    // right, then the lower line's right to left.
    std::vector<Punto> Anillo(const Frontera& arriba, const Frontera& abajo, float xa, float xb) const
    {
        std::vector<Punto> anillo;
        for (float x : arriba.xs)
            if (x >= xa && x <= xb) anillo.push_back(P(x, arriba.y(x)));
        std::vector<Punto> inferior;
        for (float x : abajo.xs)
            if (x >= xa && x <= xb) inferior.push_back(P(x, abajo.y(x)));
        anillo.insert(anillo.end(), inferior.rbegin(), inferior.rend());
        return anillo;
    }

    PoligonoSector& Celda(const Frontera& arriba, const Frontera& abajo, float xa, float xb)
    {
        return malla.Anade(Anillo(arriba, abajo, xa, xb));
    }

    // A cell around a rectangular block (h1 its top-left corner, h3 its bottom-right one, with
    // further points along its bottom side from left to right): four pieces joining the cell's
    // corners to the block's, styled alike. The main indices of the pieces (top, right, bottom,
    // left).
    std::array<size_t, 4> CeldaConBloque(const Frontera& arriba, const Frontera& abajo, float xa, float xb, Punto h1,
                                         Punto h3, const std::vector<Punto>& puntosAbajo,
                                         const std::function<void(PoligonoSector&)>& estilo)
    {
        const Punto h2{h3[0], h1[1]}, h4{h1[0], h3[1]};
        std::vector<Punto> superior, inferior;
        for (float x : arriba.xs)
            if (x >= xa && x <= xb) superior.push_back(P(x, arriba.y(x)));
        for (float x : abajo.xs)
            if (x >= xa && x <= xb) inferior.push_back(P(x, abajo.y(x)));
        const Punto tl = superior.front(), tr = superior.back(), bl = inferior.front(), br = inferior.back();

        std::vector<Punto> piezaArriba = superior;
        piezaArriba.push_back(P(h2[0], h2[1]));
        piezaArriba.push_back(P(h1[0], h1[1]));
        std::vector<Punto> piezaDerecha = {tr, br, P(h3[0], h3[1]), P(h2[0], h2[1])};
        std::vector<Punto> piezaAbajo(inferior.rbegin(), inferior.rend());
        piezaAbajo.push_back(P(h4[0], h4[1]));
        for (const Punto& q : puntosAbajo) piezaAbajo.push_back(P(q[0], q[1]));
        piezaAbajo.push_back(P(h3[0], h3[1]));
        std::vector<Punto> piezaIzquierda = {bl, tl, P(h1[0], h1[1]), P(h4[0], h4[1])};

        std::array<size_t, 4> indices{};
        const std::vector<Punto>* piezas[4] = {&piezaArriba, &piezaDerecha, &piezaAbajo, &piezaIzquierda};
        for (int i = 0; i < 4; ++i) {
            indices[size_t(i)] = malla.GetNumPrincipales();
            estilo(malla.Anade(*piezas[i]));
        }
        return indices;
    }

    // A rectangular block by its two corners.
    PoligonoSector& Bloque(Punto h1, Punto h3)
    {
        return malla.Anade({P(h1[0], h1[1]), P(h3[0], h1[1]), P(h3[0], h3[1]), P(h1[0], h3[1])});
    }

    // The building with two floors: walls 10 thick around a ground floor, stairs along the north
    // wall rising eastward to an upper floor over the east part, and a door in the south wall. The
    // stairs are stepped onto from the ground floor at their foot, the first 5 of their south side;
    // the rest of that side rises too far above the floor to be crossed. A partition 6 thick
    // under the west edge of the upper floor parts the ground floor in two rooms; an interior door
    // in its middle (y 1715 to 1745) joins them.
    void Edificio(int32_t zonaEdificio, int32_t zonaPlantaAlta)
    {
        const Punto o1 = P(1750, 1650), o2 = P(1920, 1650), o3 = P(1920, 1770), o4 = P(1750, 1770);
        const Punto i1 = P(1760, 1660), i2 = P(1910, 1660), i3 = P(1910, 1760), i4 = P(1760, 1760);
        const Punto d1o = P(1820, 1770), d2o = P(1850, 1770), d1i = P(1820, 1760), d2i = P(1850, 1760);
        const Punto n5 = P(1850, 1660), w5 = P(1760, 1690), m = P(1850, 1690), pie = P(1765, 1690);
        // The partition: its west side on x 1850, its east side on x 1856; the door between y 1715
        // and 1745.
        const Punto t1 = P(1856, 1660), t2 = P(1856, 1715), t3 = P(1856, 1745), t4 = P(1856, 1760);
        const Punto p2 = P(1850, 1715), p3 = P(1850, 1745);
        const auto Pared = [&](const std::vector<Punto>& anillo) {
            PoligonoSector& p = malla.Anade(anillo);
            Macizo(p);
            Zona(p, zonaEdificio);
        };
        Pared({o1, o2, i2, t1, n5, i1});
        Pared({o2, o3, i3, i2});
        Pared({o3, d2o, d2i, t4, i3});
        Pared({i4, d1i, d1o, o4});
        Pared({o4, o1, i1, w5, i4});
        const auto Sala = [&](const std::vector<Punto>& anillo, uint8_t grafico) -> PoligonoSector& {
            PoligonoSector& p = malla.Anade(anillo);
            Suelo(p, grafico);
            Zona(p, zonaEdificio);
            return p;
        };
        Sala({d1i, d2i, d2o, d1o}, TERRENOGRAFICO_MADERA);  // threshold
        PoligonoSector& escalera = Sala({i1, n5, m, pie, w5}, TERRENOGRAFICO_MADERA);
        PonPlanoPorPuntos(escalera, {i1[0], i1[1], 0.0f}, {n5[0], n5[1], kPlantaAlta}, {w5[0], w5[1], 0.0f});
        escalera.flags |= POLIGONO_ESCALERA;
        Sala({w5, pie, m, p2, p3, d2i, d1i, i4}, TERRENOGRAFICO_AZULEJOS);
        // The partition up to the upper floor, and the doorway in it: walkable floor that an
        // interior door stands on.
        const auto Tabique = [&](const std::vector<Punto>& anillo) {
            PoligonoSector& p = malla.Anade(anillo);
            PonPlano(p, kPlantaAlta);
            p.flags |= POLIGONO_OCLUSOR | POLIGONO_NOVISTAS | POLIGONO_OCLUSOREXPLOS | POLIGONO_HASTA_TECHO;
            Zona(p, zonaEdificio);
        };
        Tabique({n5, t1, t2, p2, m});
        PoligonoSector& puerta = Sala({p2, t2, t3, p3}, TERRENOGRAFICO_MADERA);
        puerta.flags |= POLIGONO_PUERTA_INTERIOR;
        Tabique({p3, t3, t4, d2i});
        Sala({t1, i2, i3, t4, t3, t2}, TERRENOGRAFICO_AZULEJOS);  // under the upper floor

        // The upper floor: reached from the top of the stairs only; its other sides are the walls
        // and an open edge over the ground floor.
        PoligonoSector& planta = malla.Anade({n5, i2, i3, d2i, m}, true);
        Suelo(planta, TERRENOGRAFICO_MADERA, kPlantaAlta);
        Zona(planta, zonaEdificio);
        Zona(planta, zonaPlantaAlta);
        planta.vecinos = {-1, -1, -1, -1, VECINO_AUTOMATICO};
    }

    // The hinged ramp south of the river (kRampa): in the cell from column xa to xb between the
    // line n (north, at y na and nb at the cell's ends) and y s, a platform of rock 80 high, a
    // wall to those below, and east of it the space under the ramp, level with the grass; the
    // grass around them in four pieces, the east one the connection floor the ramp comes down to.
    // The plank itself is an upper polygon over the space under it (TablonRampa), stored lowered:
    // from the platform's edge down to the grass. Its behaviour raises and lowers it.
    void Rampa(float xa, float xb, float na, float nb, float s)
    {
        const RampaDemo& r = kRampa;
        const Punto tl = P(xa, na), tr = P(xb, nb), bl = P(xa, s), br = P(xb, s);
        const Punto a = P(r.fondo, r.norte), b = P(r.bisagra, r.norte), c = P(r.libre, r.norte), d = P(r.libre, r.sur),
                    e = P(r.bisagra, r.sur), f = P(r.fondo, r.sur);
        for (const std::vector<Punto>& pieza :
             {std::vector<Punto>{tl, tr, c, b, a}, {tr, br, d, c}, {br, bl, f, e, d}, {bl, tl, a, f}})
            Hierba(malla.Anade(pieza));
        Suelo(malla.Anade({b, c, d, e}), TERRENOGRAFICO_GRAVILLA);
        Suelo(malla.Anade({a, b, e, f}), TERRENOGRAFICO_ROCAS, r.altura);
        tablonRampa = {b, c, d, e};
    }
    void TablonRampa()
    {
        const auto& [b, c, d, e] = tablonRampa;
        PoligonoSector& tablon = malla.Anade({b, c, d, e}, true);
        Suelo(tablon, TERRENOGRAFICO_MADERA);
        PonPlanoPorPuntos(tablon, {b[0], b[1], kRampa.altura}, {c[0], c[1], 0.0f}, {e[0], e[1], kRampa.altura});
        // Only its two ends join other floors: nobody steps onto its sides.
        tablon.vecinos = {-1, VECINO_AUTOMATICO, -1, VECINO_AUTOMATICO};
    }

    MallaSector malla;

private:
    std::array<Punto, 4> tablonRampa{};  // the plank's ring, its free edge second
    float dx, dy;
};

float N78(float x) { return CentroRioDemo(x) - 78.0f; }
float N70(float x) { return CentroRioDemo(x) - 70.0f; }
float S70(float x) { return CentroRioDemo(x) + 70.0f; }
float S78(float x) { return CentroRioDemo(x) + 78.0f; }

// A bank cell sloping from the ground (0) at line `seco` to the water surface at line `mojado`.
void Orilla(PoligonoSector& p, float xa, float xb, float (*seco)(float), float (*mojado)(float), float agua)
{
    PonPlanoPorPuntos(p, {xa, seco(xa), 0.0f}, {xb, seco(xb), 0.0f}, {xa, mojado(xa), agua});
    p.flags |= POLIGONO_TRANSITABLE | POLIGONO_DEJAN_HUELLAS | POLIGONO_ENTERRABLE;
    p.terreno = TERRENO_TIERRA;
    p.grafico = TERRENOGRAFICO_ARENA;
    Zona(p, ZONA_RIO);
}

void Agua(PoligonoSector& p, float altura, uint8_t terreno)
{
    PonPlano(p, altura);
    p.flags |= POLIGONO_TRANSITABLE;
    p.terreno = terreno;
    p.grafico = TERRENOGRAFICO_AGUA_PROFUNDA;
}

// Index of the house of a row whose block lies inside the column [xa, xb], -1 if none.
int32_t CasaEnColumna(float xa, float xb, float primera, float paso, float ancho, int32_t cuantas)
{
    for (int32_t i = 0; i < cuantas; ++i) {
        const float x0 = primera + paso * float(i);
        if (x0 > xa && x0 + ancho < xb) return i;
    }
    return -1;
}

const std::vector<std::string> kZonasExterior = {"RIO",   "VADO",   "PUENTE", "EDIFICIO",  "PLANTA_ALTA", "ESTANQUE",
                                                 "VALLA", "MESETA", "MUELLE", "CARRETERA", "CASAS",       "ANDEN"};

}  // namespace

float CentroRioDemo(float x) { return 1100.0f + 220.0f * std::sin(x / 420.0f) + 60.0f * std::sin(x / 97.0f); }

SectorDescrito SectorDemoExterior()
{
    Mapa mapa;
    const Frontera cero = Recta(0, kL1), y400 = Recta(400, kL1), y460 = Recta(460, kL1);
    const Frontera n78{&N78, kL1}, n70{&N70, kL1}, s70{&S70, kL1}, s78{&S78, kL1};
    // The fence's lines also carry the ends of the gap under it.
    const std::vector<float> kValla = Union(kLE, {2500, 2530});
    const Frontera y1500 = Recta(1500, Union(kL1, kLE)), y1580 = Recta(1580, kValla), y1584 = Recta(1584, kValla),
                   y2048 = Recta(2048, kLE);
    const auto Columnas = [](const std::vector<float>& lineas, auto funcion) {
        for (size_t i = 0; i + 1 < lineas.size(); ++i) funcion(lineas[i], lineas[i + 1]);
    };
    const auto Casa = [&](float x0, float y0, float ancho, float alto) {
        PoligonoSector& casa = mapa.Bloque({x0, y0}, {x0 + ancho, y0 + alto});
        Macizo(casa);
        Zona(casa, ZONA_CASAS);
    };

    // North of the road: the first row of houses and the plateau.
    Columnas(kL1, [&](float xa, float xb) {
        const int32_t casa = CasaEnColumna(xa, xb, 120, 150, 110, 9);
        if (xa == 1500) {
            Asfalto(mapa.Celda(cero, y400, xa, xb));
        } else if (casa >= 0) {
            const float x0 = 120.0f + 150.0f * float(casa);
            mapa.CeldaConBloque(cero, y400, xa, xb, {x0, 230}, {x0 + 110, 370}, {}, Hierba);
            Casa(x0, 230, 110, 140);
        } else if (xa == 2240) {
            // A rock plateau 80 high: a wall to those below, a place to let a ladder down or
            // hang a hook from above. Its north side takes no ladder, its east side no hook, its
            // south side is climbable (where the ladder stands) and the ground at its north foot
            // is kept out of the wall marks.
            const auto piezas = mapa.CeldaConBloque(cero, y400, xa, xb, {2260, 100}, {2360, 300}, {}, Hierba);
            PoligonoSector& norte = mapa.malla.Principal(piezas[0]);
            norte.flagsTramos[norte.vertices.size() - 2] |= TRAMO_SIN_PARED;
            PoligonoSector& meseta = mapa.Bloque({2260, 100}, {2360, 300});
            Suelo(meseta, TERRENOGRAFICO_ROCAS, kMeseta);
            Zona(meseta, ZONA_MESETA);
            meseta.flagsTramos = {TRAMO_SIN_ESCALA, TRAMO_SIN_GANCHO, TRAMO_ESCALABLE, 0};
        } else if (xa == 2940) {
            // The north-east corner under snow.
            PoligonoSector& nieve = mapa.Celda(cero, y400, xa, xb);
            Suelo(nieve, TERRENOGRAFICO_NIEVE);
            nieve.terreno = TERRENO_NIEVE;
        } else {
            Hierba(mapa.Celda(cero, y400, xa, xb));
        }
    });
    // The east-west road.
    Columnas(kL1, [&](float xa, float xb) { Asfalto(mapa.Celda(y400, y460, xa, xb)); });
    // Between the road and the river: the loading platform and the second row of houses.
    Columnas(kL1, [&](float xa, float xb) {
        const int32_t casa = CasaEnColumna(xa, xb, 1700, 140, 100, 9);
        if (xa == 1500) {
            Asfalto(mapa.Celda(y460, n78, xa, xb));
        } else if (xa == 250) {
            // A loading platform 40 high: a step that can be climbed, except on its west side.
            mapa.CeldaConBloque(y460, n78, xa, xb, {270, 600}, {380, 700}, {}, Hierba);
            PoligonoSector& anden = mapa.Bloque({270, 600}, {380, 700});
            Suelo(anden, TERRENOGRAFICO_GRAVILLA, kAnden);
            Zona(anden, ZONA_ANDEN);
            anden.flagsTramos = {0, 0, 0, TRAMO_SIN_ENCARAMAR};
        } else if (casa >= 0) {
            const float x0 = 1700.0f + 140.0f * float(casa), y0 = 500.0f + 30.0f * float(casa % 2);
            mapa.CeldaConBloque(y460, n78, xa, xb, {x0, y0}, {x0 + 100, y0 + 150}, {}, Hierba);
            Casa(x0, y0, 100, 150);
        } else {
            Hierba(mapa.Celda(y460, n78, xa, xb));
        }
    });
    // The river: north bank, water, south bank. The ford is a shallow sandbar, the quay a stone
    // edge above deep water, and the banks under the bridge leave room only to crouch.
    Columnas(kL1, [&](float xa, float xb) {
        const bool vado = xa == 550, muelle = xa == 1000, puente = xa == 1500;
        PoligonoSector& norte = mapa.Celda(n78, n70, xa, xb);
        if (muelle) {
            Suelo(norte, TERRENOGRAFICO_ADOQUINES);
            Zona(norte, ZONA_MUELLE);
        } else {
            Orilla(norte, xa, xb, &N78, &N70, vado ? kVado : kAgua);
        }
        if (vado) Zona(norte, ZONA_VADO);
        if (puente) {
            norte.flags |= POLIGONO_SOLOAGACHADO;
            Zona(norte, ZONA_PUENTE);
        }
        if (puente) {
            // Under the bridge a stone pier stands in the water up to just below the deck: it
            // hides what lies behind it between the water and the deck, but not over the deck.
            const auto AguaPuente = [](PoligonoSector& p) {
                Agua(p, kAgua, TERRENO_AGUA);
                Zona(p, ZONA_RIO);
                Zona(p, ZONA_PUENTE);
            };
            mapa.CeldaConBloque(n70, s70, xa, xb, {1505, 1040}, {1520, 1065}, {}, AguaPuente);
            PoligonoSector& pila = mapa.Bloque({1505, 1040}, {1520, 1065});
            PonPlano(pila, kPila);
            pila.flags |= POLIGONO_OCLUSOR;
            pila.grafico = TERRENOGRAFICO_ROCAS;
            Zona(pila, ZONA_RIO);
            Zona(pila, ZONA_PUENTE);
        } else {
            PoligonoSector& agua = mapa.Celda(n70, s70, xa, xb);
            Agua(agua, vado ? kVado : kAgua, vado ? TERRENO_ORILLA : TERRENO_AGUA);
            Zona(agua, ZONA_RIO);
            if (vado) {
                agua.grafico = TERRENOGRAFICO_ORILLA;
                agua.flags |= POLIGONO_RALENTIZA;
                Zona(agua, ZONA_VADO);
            }
        }
        PoligonoSector& sur = mapa.Celda(s70, s78, xa, xb);
        Orilla(sur, xa, xb, &S78, &S70, vado ? kVado : kAgua);
        if (vado) Zona(sur, ZONA_VADO);
        if (puente) {
            sur.flags |= POLIGONO_SOLOAGACHADO;
            Zona(sur, ZONA_PUENTE);
        }
    });
    // South of the river: the pond.
    Columnas(kL1, [&](float xa, float xb) {
        if (xa == 1500) {
            Asfalto(mapa.Celda(s78, y1500, xa, xb));
        } else if (xa == 2380) {
            mapa.CeldaConBloque(s78, y1500, xa, xb, {2390, 1200}, {2510, 1400}, {}, Hierba);
            PoligonoSector& estanque = mapa.Bloque({2390, 1200}, {2510, 1400});
            Agua(estanque, kAgua, TERRENO_SUBMARINO);
            Zona(estanque, ZONA_ESTANQUE);
        } else if (xa == 2660) {
            // A rock above the river's south bank, x 2690 to 2770: a ramp from the grass at its
            // south end (y 1470) up to 160 at y 1330, then a ledge 40 higher (a step that can be
            // climbed) onto its top at 200, whose other sides are cliffs over the grass, the north
            // one over the grass of the bank.
            // The grass around it in four pieces, the west and east ones with a corner where the
            // ramp meets the top.
            const Punto tl = mapa.P(xa, S78(xa)), tr = mapa.P(xb, S78(xb)), bl = mapa.P(xa, 1500),
                        br = mapa.P(xb, 1500);
            const Punto a1 = mapa.P(2690, 1260), a2 = mapa.P(2770, 1260), m1 = mapa.P(2690, 1330),
                        m2 = mapa.P(2770, 1330), r1 = mapa.P(2690, 1470), r2 = mapa.P(2770, 1470);
            for (const std::vector<Punto>& pieza :
                 {std::vector<Punto>{tl, tr, a2, a1}, {tr, br, r2, m2, a2}, {br, bl, r1, r2}, {bl, tl, a1, m1, r1}})
                Hierba(mapa.malla.Anade(pieza));
            PoligonoSector& cima = mapa.malla.Anade({a1, a2, m2, m1});
            Suelo(cima, TERRENOGRAFICO_ROCAS, kRoca);
            PoligonoSector& rampa = mapa.malla.Anade({m1, m2, r2, r1});
            Suelo(rampa, TERRENOGRAFICO_ROCAS);
            PonPlanoPorPuntos(rampa, {m1[0], m1[1], kRoca - kAnden}, {m2[0], m2[1], kRoca - kAnden},
                              {r1[0], r1[1], 0.0f});
        } else if (xa == kRampa.columna) {
            mapa.Rampa(xa, xb, S78(xa), S78(xb), 1500);
        } else {
            Hierba(mapa.Celda(s78, y1500, xa, xb));
        }
    });
    Columnas(kLE, [&](float xa, float xb) {
        PoligonoSector& p = mapa.Celda(y1500, y1580, xa, xb);
        xa == 1500 ? Asfalto(p) : Hierba(p);
    });
    // The fence: wire from the road east, then a wooden stretch that hides what is behind it. A
    // gap dug under the wire (x 2500 to 2530) is crawled through: walkable, crouch-only.
    Columnas(kValla, [&](float xa, float xb) {
        PoligonoSector& p = mapa.Celda(y1580, y1584, xa, xb);
        if (xa == 1500) {
            Asfalto(p);
        } else if (xa == 2500) {
            Suelo(p, TERRENOGRAFICO_TIERRA);
            p.flags |= POLIGONO_SOLOAGACHADO;
            Zona(p, ZONA_VALLA);
        } else if (xa >= 1560 && xa < 2860) {
            PonPlano(p, 0.0f);
            p.grafico = TERRENOGRAFICO_METAL;
            p.flags |= POLIGONO_SECTOR_VALLA | (xa == 2640 ? POLIGONO_VALLA_OCLUSORA : POLIGONO_ALAMBRADA);
            Zona(p, ZONA_VALLA);
        } else {
            Hierba(p);
        }
    });
    // The third row of houses, the first of them the building with two floors.
    Columnas(kLE, [&](float xa, float xb) {
        const int32_t casa = CasaEnColumna(xa, xb, 1750, 230, 170, 5);
        if (xa == 1500) {
            Asfalto(mapa.Celda(y1584, y2048, xa, xb));
        } else if (casa == 0) {
            mapa.CeldaConBloque(y1584, y2048, xa, xb, {1750, 1650}, {1920, 1770}, {{1820, 1770}, {1850, 1770}}, Hierba);
            mapa.Edificio(ZONA_EDIFICIO, ZONA_PLANTA_ALTA);
        } else if (casa > 0) {
            const float x0 = 1750.0f + 230.0f * float(casa);
            mapa.CeldaConBloque(y1584, y2048, xa, xb, {x0, 1650}, {x0 + 170, 1770}, {}, Hierba);
            Casa(x0, 1650, 170, 120);
        } else {
            Hierba(mapa.Celda(y1584, y2048, xa, xb));
        }
    });

    // The bridge over the river, an upper polygon joining the road's two ends.
    PoligonoSector& puente =
        mapa.malla.Anade({{1500, N78(1500)}, {1560, N78(1560)}, {1560, S78(1560)}, {1500, S78(1500)}}, true);
    Suelo(puente, TERRENOGRAFICO_MADERA);
    Zona(puente, ZONA_PUENTE);
    Zona(puente, ZONA_CARRETERA);
    // The footbridge west of the quay (x 850 to 1000): a deck over each bank, upper polygons at 0
    // appended after the others. The mission's transfer list makes each deck an automatic
    // transfer to the grass beyond the other bank.
    for (const auto& [arriba, abajo] : {std::pair{&N78, &N70}, std::pair{&S70, &S78}}) {
        PoligonoSector& extremo =
            mapa.malla.Anade({{850, arriba(850)}, {1000, arriba(1000)}, {1000, abajo(1000)}, {850, abajo(850)}}, true);
        Suelo(extremo, TERRENOGRAFICO_MADERA);
        Zona(extremo, ZONA_RIO);
    }
    // The building's roof terrace, walkable at the top of its walls, where a climber leaving the
    // south facade over the top steps: over the south end of the west room only, clear of the
    // upper floor, the stairs and the door below, whose floors a point picked there must find.
    PoligonoSector& terraza = mapa.malla.Anade({{1760, 1735}, {1815, 1735}, {1815, 1760}, {1760, 1760}}, true);
    Suelo(terraza, TERRENOGRAFICO_ADOQUINES, kTejado);
    Zona(terraza, ZONA_EDIFICIO);
    // One empty polygon record, as map tools leave them.
    mapa.malla.AnadeVacio();
    // The hinged ramp's plank, the last upper polygon.
    mapa.TablonRampa();
    return mapa.malla.Termina("EXTERIOR", kZonasExterior);
}

SectorDescrito SectorDemoInterior()
{
    Mapa mapa(10.0f - 1750.0f, 10.0f - 1650.0f);
    mapa.Edificio(0, 1);
    return mapa.malla.Termina("INTERIOR", {"EDIFICIO", "PLANTA_ALTA"});
}

}  // namespace demo
