// The scenario shortcut window: its ".ATE" file made from rendered pictures and read back, the
// reader's skipping and refusals, the grid, scrolling and zoom, and the answers to clicks, keys
// and the wheel.
#include "EngineGrafico/GraficosPrueba.h"
#include "Juego/Vistas/AtajosEscenarios.h"
#include "comun/ImagenReferencia.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

struct Entorno : CaraEntornoAtajos {
    int32_t ancho = 640, alto = 480, reduccion = 2;
    std::map<std::string, int32_t> filas;
    bool control = false, alt = false;
    V_Ventana contenedor;
    std::vector<int32_t> mostrados;
    std::vector<std::pair<std::string, std::string>> escenarios;  // name, camera-view file

    void GetTamanoPantalla(int32_t& w, int32_t& h) override
    {
        w = ancho;
        h = alto;
    }
    int32_t GetReduccion() override { return reduccion; }
    void SetReduccion(int32_t v) override { reduccion = v; }
    int32_t GetFila(const char* m) override { return filas.count(m) ? filas[m] : 0; }
    void SetFila(const char* m, int32_t f) override { filas[m] = f; }
    bool IsTeclaPulsada(int32_t t) override { return (t == 17 && control) || (t == 18 && alt); }
    V_Ventana* GetContenedor() override { return &contenedor; }
    void MuestraEscenario(int32_t e) override { mostrados.push_back(e); }
    int32_t GetNumEscenarios() override { return int32_t(escenarios.size()); }
    std::string GetNombreEscenario(int32_t i) override { return escenarios[size_t(i)].first; }
    std::string GetFicheroVistas(int32_t i) override { return escenarios[size_t(i)].second; }
};

class AtajosEscenariosTest : public prueba::ConFicheros {
protected:
    // A render: a diagonal pattern over a grey ramp palette, index 0 a bright colour.
    void EscribeRender(const std::string& nombre, int32_t w, int32_t h, uint8_t semilla)
    {
        demo::ImagenIndexada im;
        im.ancho = w;
        im.alto = h;
        im.paleta.resize(768);
        for (int i = 0; i < 256; ++i)
            im.paleta[3 * size_t(i)] = im.paleta[3 * size_t(i) + 1] = im.paleta[3 * size_t(i) + 2] = uint8_t(i);
        im.paleta[0] = 255;  // index 0 red, so that index 1 holds the smallest colour
        im.indices.resize(size_t(w) * size_t(h));
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                im.indices[size_t(y) * size_t(w) + size_t(x)] = uint8_t((x + y + semilla) % 200 + 20);
        std::vector<uint8_t> bmp;
        ASSERT_TRUE(demo::BytesBMP8(im, false, bmp));
        Escribe(nombre, bmp);
    }
    std::vector<uint8_t> LeeBytes(const std::string& nombre)
    {
        std::string r = nombre;
        for (char& c : r)
            if (c == '\\') c = '/';
        return referencia::LeeFichero(carpeta / r);
    }
    static EventoInput Evento(int32_t tipo, int32_t x, int32_t y, int32_t rueda = 0)
    {
        EventoInput e;
        e.tipo = tipo;
        e.param1 = x;
        e.param2 = y;
        e.param3 = rueda;
        return e;
    }
    static EventoInput Tecla(int32_t codigo)
    {
        EventoInput e;
        e.tipo = EVT_TECLA_PULSADA;
        e.param1 = codigo;
        return e;
    }
    // An ".ATE" file of the named records, each thumbnail filled with one index.
    void EscribeATE(const std::string& mision, const std::vector<std::string>& nombres)
    {
        std::vector<MiniaturaEscenario> ms(nombres.size());
        for (size_t i = 0; i < nombres.size(); ++i) {
            MiniaturaBlanca(ms[i]);
            ms[i].nombre = "N" + nombres[i];
            ms[i].nombreEscenario = nombres[i];
            ms[i].pixeles.assign(ms[i].pixeles.size(), uint8_t(i + 1));
        }
        std::vector<uint8_t> bytes;
        ConstruyeFicheroAtajos(ms, bytes);
        Escribe("DATA\\MISIONES\\" + mision + "\\" + mision + ".ATE", bytes);
    }
    Entorno entorno;
};

TEST_F(AtajosEscenariosTest, ElFicheroHechoDeLosRendersSeRelee)
{
    entorno.escenarios = {{"Exterior", "EXT.VIS"}, {"CASA", "casa1.vis.old"}, {"SOTANO", "SOT.VIS"}};
    // The outdoor render is twice the thumbnail; the house's is taller than wide; the cellar has none.
    EscribeRender("RENDERS\\M1\\EXTERIOR\\Vista_1\\RenderM1_000.bmp", 512, 384, 0);
    EscribeRender("RENDERS\\M1\\casa1\\Vista_1\\Vista_1.bmp", 100, 300, 7);
    AtajosEscenarios hechos(&entorno);
    ASSERT_EQ(hechos.Genera("M1"), 0);
    EXPECT_TRUE(hechos.IsPreparado());
    const auto& m = hechos.GetMiniaturas();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].nombre, "EXTERIOR");
    EXPECT_EQ(m[1].nombre, "casa1");
    EXPECT_EQ(m[2].nombre, "SOT");
    EXPECT_EQ(m[1].nombreEscenario, "CASA");
    // Outdoor: factor 2, target (j, i) from source (2j, 2i).
    EXPECT_EQ(m[0].pixeles[size_t(10) * 256 + 5], uint8_t((10 + 20) % 200 + 20));
    // House: factor 300 / 192; columns past the source's 100 take the smallest colour, index 1.
    EXPECT_EQ(m[1].pixeles[size_t(3) * 256 + 2], uint8_t((int32_t(1.5625f * 2) + int32_t(1.5625f * 3) + 7) % 200 + 20));
    EXPECT_EQ(m[1].pixeles[size_t(3) * 256 + 200], 1);
    EXPECT_EQ(m[1].paleta[1], 0);  // grey 1 is black in RGB565
    EXPECT_EQ(m[1].paleta[8], uint16_t(0x0841));
    EXPECT_EQ(m[0].paleta[0], uint16_t(0xF800));
    // No render: white.
    EXPECT_EQ(m[2].paleta[0], 0xFFFF);
    EXPECT_EQ(std::count(m[2].pixeles.begin(), m[2].pixeles.end(), 0), 256 * 192);

    // The file went under the output folder; placed in the mission's data folder, it reads back.
    const std::vector<uint8_t> bytes = LeeBytes("OUTPUT\\DATA\\MISIONES\\M1\\M1.ATE");
    ASSERT_EQ(bytes.size(), 16 + 3 * (4 + 4 + 512 + 49152) + 9 + 9 + 6 + 5 + 4 + 7);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[12], 3);
    Escribe("DATA\\MISIONES\\M1\\M1.ATE", bytes);
    AtajosEscenarios leidos(&entorno);
    ASSERT_EQ(leidos.Carga("M1"), 0);
    const auto& l = leidos.GetMiniaturas();
    ASSERT_EQ(l.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(l[i].nombre, m[i].nombre);
        EXPECT_EQ(l[i].nombreEscenario, m[i].nombreEscenario);
        EXPECT_EQ(l[i].pixeles, m[i].pixeles);
        EXPECT_TRUE(std::equal(std::begin(l[i].paleta), std::end(l[i].paleta), std::begin(m[i].paleta)));
    }

    // The window as drawn, reduction 2, with the outdoor thumbnail's preview under Alt.
    entorno.ancho = 320;
    entorno.alto = 240;
    leidos.AjustaTamano();
    prueba::LienzoPrueba lienzo(320, 240);
    leidos.GetVentana()->ProcesaRaton(0, Evento(EVT_IZQUIERDO_PULSADO, 10, 10));
    entorno.alt = true;
    leidos.Actualiza();
    for (int i = 0; i < 6; ++i) leidos.GetVentana()->Pinta(lienzo.lienzo);
    EXPECT_TRUE(referencia::Compara(&lienzo.Pixel(0, 0), 320, 240, "Juego/Vistas", "atajos_ventana.bmp"));
}

TEST_F(AtajosEscenariosTest, LecturaSaltaRegistrosYRechazaFicherosMalos)
{
    entorno.escenarios = {{"A", "A.VIS"}, {"B", "B.VIS"}, {"C", "C.VIS"}, {"D", "D.VIS"}};
    // "X" matches no scenario: skipped without using one; "b" matches "B" ignoring case; "D" is
    // offered to "C", the next unfilled one, and skipped; "C" fills "C"; "D" stays empty.
    EscribeATE("M2", {"A", "X", "b", "D", "C"});
    AtajosEscenarios a(&entorno);
    ASSERT_EQ(a.Carga("M2"), 0);
    const auto& m = a.GetMiniaturas();
    ASSERT_EQ(m.size(), 4u);
    const int32_t valores[4] = {1, 3, 5, -1};
    const char* nombres[4] = {"NA", "Nb", "NC", ""};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(m[i].nombre, nombres[i]) << i;
        EXPECT_EQ(m[i].IsVacia() ? -1 : m[i].pixeles[0], valores[i]) << i;
    }
    // An empty thumbnail paints nothing, not even its frame (it has no name to write): at
    // reduction 2 the cells are 152 wide, and the frames' left edges lie one pixel before them.
    prueba::LienzoPrueba lienzo(640, 480);
    a.GetVentana()->Pinta(lienzo.lienzo);
    EXPECT_NE(lienzo.Pixel(151, 20), 0);  // "B" has its frame
    EXPECT_EQ(lienzo.Pixel(455, 20), 0);  // "D" is empty
    EXPECT_EQ(lienzo.Pixel(460, 20), 0);

    EscribeATE("M3", {});
    EXPECT_EQ(a.Carga("M3"), 0);  // no records: the window all the same
    EXPECT_NE(a.GetVentana(), nullptr);

    std::vector<uint8_t> bueno = LeeBytes("DATA\\MISIONES\\M2\\M2.ATE");
    struct Caso {
        const char* que;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> largo = bueno, sinCero = bueno, cero = bueno;
    largo[16] = 200;  // name length over 128
    sinCero[16 + 4 + 2] = 'Z';  // "NA" of length 3 loses its terminator
    cero[16] = 0;
    const Caso casos[] = {
        {"cabecera corta", std::vector<uint8_t>(bueno.begin(), bueno.begin() + 15)},
        {"registro cortado", std::vector<uint8_t>(bueno.begin(), bueno.begin() + 16 + 30000)},
        {"nombre largo", largo},
        {"nombre sin cero", sinCero},
        {"nombre de largo 0", cero},
    };
    for (const Caso& c : casos) {
        Escribe("DATA\\MISIONES\\M4\\M4.ATE", c.bytes);
        EXPECT_EQ(a.Carga("M4"), 1) << c.que;
        EXPECT_EQ(a.GetVentana(), nullptr) << c.que;
        std::vector<MiniaturaEscenario> ms;
        EXPECT_NE(LeeFicheroAtajos(c.bytes.data(), c.bytes.size(), {"NA", "B"}, ms), 0) << c.que;
        ASSERT_EQ(ms.size(), 2u);
        EXPECT_TRUE(ms[0].IsVacia()) << c.que;
    }
    EXPECT_EQ(a.Carga("FALTA"), 1);
    // Mission names that would leave the missions folder are refused before any file is opened.
    for (const char* malo : {"..", "..\\M2", "M2/../M2", "C:M2", ""}) {
        EXPECT_TRUE(AtajosEscenarios::RutaFichero(malo).empty()) << malo;
        EXPECT_EQ(a.Carga(malo), 1) << malo;
        EXPECT_EQ(a.Genera(malo), 1) << malo;
    }
    EXPECT_EQ(AtajosEscenarios::RutaSalida("M2"), "OUTPUT\\DATA\\MISIONES\\M2\\M2.ATE");
}

TEST_F(AtajosEscenariosTest, UnClicEnUnaMiniaturaMuestraSuEscenario)
{
    for (int i = 0; i < 30; ++i) entorno.escenarios.push_back({"E" + std::to_string(i), "E.VIS"});
    EscribeATE("M5", {});
    AtajosEscenarios a(&entorno);
    ASSERT_EQ(a.Carga("M5"), 0);
    // 640 x 480 at reduction 2: cells 152 x 112, 4 columns, 4 visible rows of 8.
    EXPECT_EQ(a.anchoCelda, 152);
    EXPECT_EQ(a.altoCelda, 112);
    EXPECT_EQ(a.columnas, 4);
    EXPECT_EQ(a.filasVisibles, 4);
    EXPECT_EQ(a.filasTotales, 8);
    V_VentanaAtajos* v = a.GetVentana();
    a.Actualiza();
    EXPECT_EQ(v->GetPadre(), &entorno.contenedor);
    EXPECT_EQ(a.esperaPrevia, 5);
    // A move (513) is neither a press nor a release.
    v->ProcesaRaton(0, Evento(EVT_RATON_MOVIDO, 400, 300));
    EXPECT_EQ(a.pulsacion[0], 0);
    EXPECT_EQ(a.seleccion, -1);
    // Press (514) and release (517) over cell (2, 1): thumbnail 6.
    v->ProcesaRaton(0, Evento(EVT_IZQUIERDO_PULSADO, 2 * 152 + 5, 112 + 5));
    EXPECT_EQ(a.pulsacion[0], 309);
    EXPECT_EQ(a.seleccion, -1);
    v->ProcesaRaton(0, Evento(EVT_IZQUIERDO_SOLTADO, 2 * 152 + 5, 112 + 5));
    EXPECT_EQ(a.seleccion, 6);
    a.AjustaTamano();
    EXPECT_EQ(entorno.mostrados, std::vector<int32_t>{6});
    EXPECT_EQ(a.seleccion, -1);
    EXPECT_EQ(v->GetPadre(), nullptr);  // the window closed
    // A release past the last thumbnail selects nothing.
    a.primeraFila = 7;
    v->ProcesaRaton(0, Evento(EVT_IZQUIERDO_SOLTADO, 3 * 152 + 5, 5));
    EXPECT_EQ(a.seleccion, -1);
    a.AjustaTamano();
    EXPECT_EQ(entorno.mostrados.size(), 1u);
    a.primeraFila = 0;
    // Escape toggles.
    EXPECT_TRUE(v->ProcesaTecla(0, Tecla(27)));
    EXPECT_EQ(v->GetPadre(), &entorno.contenedor);
    EXPECT_TRUE(v->ProcesaTecla(0, Tecla(27)));
    EXPECT_EQ(v->GetPadre(), nullptr);
    EXPECT_FALSE(v->ProcesaTecla(0, Tecla(65)));
}

TEST_F(AtajosEscenariosTest, DesplazamientoRuedaYZoom)
{
    for (int i = 0; i < 30; ++i) entorno.escenarios.push_back({"E" + std::to_string(i), "E.VIS"});
    EscribeATE("M6", {});
    entorno.filas["M6"] = 99;  // past the end: back to 0
    AtajosEscenarios a(&entorno);
    ASSERT_EQ(a.Carga("M6"), 0);
    EXPECT_EQ(a.primeraFila, 0);
    EXPECT_EQ(entorno.filas["M6"], 0);
    V_VentanaAtajos* v = a.GetVentana();
    struct Paso {
        const char* que;
        int32_t tecla;  // 0: wheel
        int32_t rueda;
        int32_t fila;
    };
    const Paso pasos[] = {
        {"fila abajo", 40, 0, 1},
        {"pagina abajo al final", 34, 0, 4},
        {"fila abajo en el final", 40, 0, 4},
        {"pagina arriba", 33, 0, 0},
        {"fila arriba en 0", 38, 0, 0},
        {"rueda -119", 0, -119, 0},
        {"rueda -240: dos abajo", 0, -240, 2},
        {"rueda +119", 0, 119, 2},
        {"rueda +120", 0, 120, 1},
        {"fila arriba", 38, 0, 0},
    };
    for (const Paso& p : pasos) {
        if (p.tecla != 0)
            v->ProcesaTecla(0, Tecla(p.tecla));
        else
            v->ProcesaRaton(0, Evento(EVT_RUEDA, 0, 0, p.rueda));
        EXPECT_EQ(a.primeraFila, p.fila) << p.que;
        EXPECT_EQ(entorno.filas["M6"], p.fila) << p.que;
    }
    // Control and the wheel zoom: a positive step halves the reduction, down to 1 and no further.
    entorno.control = true;
    a.primeraFila = 3;
    v->ProcesaRaton(0, Evento(EVT_RUEDA, 0, 0, 120));
    EXPECT_EQ(entorno.reduccion, 1);
    EXPECT_EQ(a.anchoCelda, 280);
    EXPECT_EQ(a.columnas, 2);
    EXPECT_EQ(a.primeraFila, 3 * 4 / 2);
    v->ProcesaRaton(0, Evento(EVT_RUEDA, 0, 0, 240));
    EXPECT_EQ(entorno.reduccion, 1);
    v->ProcesaRaton(0, Evento(EVT_RUEDA, 0, 0, -240));
    EXPECT_EQ(entorno.reduccion, 4);
    v->ProcesaRaton(0, Evento(EVT_RUEDA, 0, 0, -360));
    EXPECT_EQ(entorno.reduccion, 8);
    v->ProcesaRaton(0, Evento(EVT_RUEDA, 0, 0, -120));
    EXPECT_EQ(entorno.reduccion, 8);
    // Everything fits on one page: page down stays at row 0.
    a.primeraFila = 0;
    v->ProcesaTecla(0, Tecla(34));
    EXPECT_EQ(a.primeraFila, 0);
    // A new screen width refits the grid from row 0.
    a.primeraFila = 1;
    entorno.ancho = 800;
    a.AjustaTamano();
    EXPECT_EQ(a.GetVentana()->GetRect().ancho, 800);
    EXPECT_EQ(a.primeraFila, 0);
    // With reduction 1 the preview never shows; nothing to check but that painting runs.
    entorno.reduccion = 1;
    a.RecalculaRejilla();
    entorno.alt = true;
    prueba::LienzoPrueba lienzo(800, 480);
    for (int i = 0; i < 6; ++i) v->Pinta(lienzo.lienzo);
    EXPECT_EQ(a.esperaPrevia, 0);
}

}  // namespace
