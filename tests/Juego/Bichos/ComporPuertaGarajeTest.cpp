// The garage door: what its configuration refuses and reads in the demo world (whose flame
// library gives it sprites), its roll and open threshold, and the composition of its sprites
// for a roll offset, their clip and alias lines and run data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GEImagenRLE.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Efectos/GEParteSprite.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "comun/EscenaDemo.h"
#include "data/FicheroDatos.h"

namespace {

struct Leida {
    FicheroDatosTexto fichero;
    ComporPuertaGaraje compor;
    int32_t resultado = 1;
    explicit Leida(const std::string& texto)
    {
        if (fichero.LeeTexto(texto.c_str(), nullptr) == 0) resultado = compor.Inicializa(fichero.GetRaiz());
    }
};

const std::string kBase = ".GRL SECDEMO.GRL .POS [ .ESC EXTERIOR ] .DESP_MIN_Y 10 .DESP_MAX_Y 50 ";

TEST(ComporPuertaGaraje, ConfigurationRefusesBadSlotsMissingSpritesAndSectorListsWithoutScenario)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    struct Caso {
        const char* nombre;
        std::string texto;
        int32_t resultado;
        bool presente;
    };
    const Caso casos[] = {
        {"complete", kBase + ".BITMAP0 Llama0 .VISTABITMAP0 2", 0, true},
        {"no sprite", kBase, 0, false},
        {"slot -1 hides the sprite", kBase + ".BITMAP0 Llama0 .VISTABITMAP0 -1", 0, false},
        {"slot 3", kBase + ".BITMAP0 Llama0 .VISTABITMAP0 3", 0, true},
        {"slot past the four", kBase + ".BITMAP0 Llama0 .VISTABITMAP0 4", 1, false},
        {"negative slot", kBase + ".BITMAP0 Llama0 .VISTABITMAP0 -2", 1, false},
        {"sprite not in the library", kBase + ".BITMAP0 Nada .VISTABITMAP0 0", 1, false},
        {"no library", ".POS [ .ESC EXTERIOR ] .BITMAP0 Llama0 .VISTABITMAP0 0", 1, false},
        {"sector list without its scenario", kBase + ".SECTORES_AUTOTRANSFER1 ( ( 0 0 0 ) )", 1, false},
        {"sector list with its scenario", kBase + ".SECTORES_AUTOTRANSFER1 ( ( 0 0 0 ) ) .ESCENARIO1 EXTERIOR", 0,
         false},
    };
    for (const Caso& c : casos) {
        Leida l("[ " + c.texto + " ]");
        EXPECT_EQ(l.resultado, c.resultado) << c.nombre;
        EXPECT_EQ(l.compor.IsInicializado(), c.resultado == 0) << c.nombre;
        EXPECT_EQ(l.compor.sprites[0].presente != 0, c.presente) << c.nombre;
        EXPECT_EQ(l.compor.IsConGraficos(), c.resultado == 0) << c.nombre;
    }
}

TEST(ComporPuertaGaraje, ConfigurationReadsLinesVolumeAndStartingState)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    {
        Leida l("[ " + kBase +
                ".BITMAP1 Llama1 .VISTABITMAP1 1 .XCLIPINI1 2 .XCLIPEND1 6 .YCLIPINI1 0 .YCLIPEND1 8 "
                ".XALIASINI1 5 .XALIASEND1 5 .YALIASINI1 3 .YALIASEND1 3 "
                ".VOL_POSINI ( 0 0 0 ) .VOL_POSEND ( 30 40 0 ) .VOL_ALTURA 90 ]");
        ASSERT_EQ(l.resultado, 0);
        const SpriteGaraje& s = l.compor.sprites[1];
        EXPECT_EQ(s.clipX, 2 << 16);
        EXPECT_EQ(s.clipPendiente, 0x8000);
        // Two equal rows: a vertical line.
        EXPECT_EQ(s.aliasX, 5 << 16);
        EXPECT_EQ(s.aliasPendiente, 0);
        EXPECT_EQ(s.aliasFila, 3);
        EXPECT_EQ(s.ultimoDesplazamiento, -1);
        EXPECT_FLOAT_EQ(l.compor.largoVolumen, 50.0f);
        EXPECT_FLOAT_EQ(l.compor.grosorVolumen, 5.0f);
        EXPECT_FLOAT_EQ(l.compor.alturaVolumen, 90.0f);
        EXPECT_EQ(l.compor.movimiento, ComporPuertaGaraje::ARRIBA);
        EXPECT_EQ(l.compor.desplazamiento, 50);
        EXPECT_EQ(l.compor.abierta, 1);
    }
    Leida bajada("[ " + kBase + ".EMPIEZA_BAJADA 1 ]");
    ASSERT_EQ(bajada.resultado, 0);
    EXPECT_EQ(bajada.compor.movimiento, ComporPuertaGaraje::ABAJO);
    EXPECT_EQ(bajada.compor.desplazamiento, 10);
    EXPECT_EQ(bajada.compor.abierta, 0);
}

// A door rolling between offsets 10 and 50 without pictures.
struct Rodante {
    ComporPuertaGaraje p;
    Rodante(int32_t desde, ComporPuertaGaraje::Movimiento estado)
    {
        p.InicializaDefecto();
        p.desplazamientoMinimo = 10;
        p.desplazamientoMaximo = 50;
        p.desplazamiento = desde;
        p.movimiento = estado;
        p.abierta = desde > p.GetUmbral() ? 1 : 0;
    }
    uint8_t Pide(int32_t evento)
    {
        uint8_t aceptado = 0;
        p.RecibeEvento(evento, &aceptado);
        return aceptado;
    }
};

TEST(ComporPuertaGaraje, RollsOneRowATickAndOpensAboveTwenty)
{
    EXPECT_EQ(Rodante(10, ComporPuertaGaraje::ABAJO).p.GetUmbral(), 20);
    Rodante r(50, ComporPuertaGaraje::ARRIBA);
    EXPECT_EQ(r.Pide(ComporPuertaGaraje::EVENTO_BAJA), 1);
    EXPECT_EQ(r.p.movimiento, ComporPuertaGaraje::BAJANDO);
    std::vector<int32_t> cierres, aperturas;
    for (int32_t t = 0; t < 40; ++t) {
        const uint8_t antes = r.p.abierta;
        r.p.Actualiza();
        if (antes && !r.p.abierta) cierres.push_back(r.p.desplazamiento);
    }
    EXPECT_EQ(r.p.desplazamiento, 10);
    EXPECT_EQ(r.p.movimiento, ComporPuertaGaraje::ABAJO);
    EXPECT_EQ(cierres, std::vector<int32_t>{19});
    EXPECT_EQ(r.Pide(ComporPuertaGaraje::EVENTO_SUBE), 1);
    for (int32_t t = 0; t < 40; ++t) {
        const uint8_t antes = r.p.abierta;
        r.p.Actualiza();
        if (!antes && r.p.abierta) aperturas.push_back(r.p.desplazamiento);
    }
    EXPECT_EQ(r.p.desplazamiento, 50);
    EXPECT_EQ(r.p.movimiento, ComporPuertaGaraje::ARRIBA);
    EXPECT_EQ(aperturas, std::vector<int32_t>{21});
}

TEST(ComporPuertaGaraje, RequestsTurnTheRollFromWhereItIsAndOvershootAtRest)
{
    struct Caso {
        const char* nombre;
        int32_t desde;
        ComporPuertaGaraje::Movimiento estado;
        int32_t evento;
        int32_t tras1;
        ComporPuertaGaraje::Movimiento estadoTras1;
    };
    const Caso casos[] = {
        {"raise while up", 50, ComporPuertaGaraje::ARRIBA, ComporPuertaGaraje::EVENTO_SUBE, 51,
         ComporPuertaGaraje::ARRIBA},
        {"lower while down", 10, ComporPuertaGaraje::ABAJO, ComporPuertaGaraje::EVENTO_BAJA, 9,
         ComporPuertaGaraje::ABAJO},
        {"raise while lowering", 30, ComporPuertaGaraje::BAJANDO, ComporPuertaGaraje::EVENTO_SUBE, 31,
         ComporPuertaGaraje::SUBIENDO},
        {"lower while rising", 30, ComporPuertaGaraje::SUBIENDO, ComporPuertaGaraje::EVENTO_BAJA, 29,
         ComporPuertaGaraje::BAJANDO},
    };
    for (const Caso& c : casos) {
        Rodante r(c.desde, c.estado);
        EXPECT_EQ(r.Pide(c.evento), 1) << c.nombre;
        r.p.Actualiza();
        EXPECT_EQ(r.p.desplazamiento, c.tras1) << c.nombre;
        EXPECT_EQ(r.p.movimiento, c.estadoTras1) << c.nombre;
    }
    // Other events leave the door alone.
    Rodante r(30, ComporPuertaGaraje::SUBIENDO);
    EXPECT_EQ(r.Pide(158), 0);
    EXPECT_EQ(r.p.movimiento, ComporPuertaGaraje::SUBIENDO);
}

// A row of a run-length sprite as one character a pixel: '.' transparent, 'a' translucent, 'O'
// opaque; empty when the runs do not cover the width exactly.
std::string Clases(const GEImagenRLE& im, int32_t fila)
{
    std::string fuera;
    const uint8_t* p = im.Fila(fila);
    for (int32_t tipo = 0; static_cast<int32_t>(fuera.size()) < im.GetAncho(); tipo = (tipo + 1) & 3) {
        const int32_t n = *p++;
        fuera.append(size_t(n), tipo == 0 ? '.' : tipo == 2 ? 'O' : 'a');
        if (tipo != 0) p += n;
    }
    return static_cast<int32_t>(fuera.size()) == im.GetAncho() ? fuera : std::string();
}

// A library-like source: a run-length sprite of w x h opaque pixels, pixel (x, y) of index
// 1 + 10 * y + x (kept to a byte), each row in opaque runs of at most 255.
struct Origen {
    GEImagenRLE im;
    Origen(int32_t w, int32_t h)
    {
        std::vector<uint8_t> datos;
        std::vector<uint32_t> tabla;
        for (int32_t y = 0; y < h; ++y) {
            tabla.push_back(uint32_t(datos.size()));
            for (int32_t x = 0; x < w; x += 255) {
                const int32_t n = std::min(255, w - x);
                // After an opaque run: empty translucent, transparent and translucent runs.
                if (x > 0)
                    datos.insert(datos.end(), {0, 0, 0});
                else
                    datos.insert(datos.end(), {0, 0});
                datos.push_back(uint8_t(n));
                for (int32_t i = 0; i < n; ++i) datos.push_back(uint8_t(1 + 10 * y + x + i));
            }
        }
        EXPECT_EQ(im.CreaRLEDirectorio(w, h, int32_t(datos.size())), 0);
        std::memcpy(im.GetBloque(), tabla.data(), tabla.size() * 4);
        std::memcpy(im.GetDatos(), datos.data(), datos.size());
        EXPECT_EQ(im.ValidaRLE(), 0);
        im.hotX = 2;
        im.hotY = h;
    }
};

TEST(ComporPuertaGaraje, ComposesRowsFromTheOffsetCutByTheClipAndSplitByTheAliasLine)
{
    constexpr int32_t F = 1 << 16;
    struct Caso {
        const char* nombre;
        int32_t desplazamiento;
        SpriteGaraje linea;
        std::vector<std::string> filas;
        int32_t primerIndice;  // of row 0, column 0 (0 when transparent)
    };
    SpriteGaraje nada;
    nada.aliasFila = 1000;
    SpriteGaraje clipDerecha = nada, clipIzquierda = nada, clipSale = nada, alias = nada, aliasNegativo = nada;
    clipDerecha.clipX = 2 * F;
    clipIzquierda.clipX = 2 * F;
    clipIzquierda.clipPendiente = -F;
    clipSale.clipX = 3 * F;
    clipSale.clipPendiente = F;
    alias.aliasX = 2 * F;
    alias.aliasFila = 1;
    aliasNegativo.aliasX = 3 * F;
    aliasNegativo.aliasPendiente = -F;
    aliasNegativo.aliasFila = 2;
    const Caso casos[] = {
        {"whole", 0, nada, {"OOOO", "OOOO", "OOOO", "OOOO"}, 1},
        {"rolled two rows up", 2, nada, {"OOOO", "OOOO", "....", "...."}, 21},
        {"below the lowest offset", -1, nada, {"....", "OOOO", "OOOO", "OOOO"}, 0},
        {"past the source", 9, nada, {"....", "....", "....", "...."}, 0},
        {"vertical clip, right side cut", 0, clipDerecha, {"OO..", "OO..", "OO..", "OO.."}, 1},
        {"clip moving left, left side cut", 0, clipIzquierda, {"..OO", ".OOO", "OOOO", "OOOO"}, 0},
        {"clip leaving the width stops", 0, clipSale, {"OOO.", "OOOO", "OOOO", "OOOO"}, 1},
        {"alias from row 1, left side", 0, alias, {"OOOO", "aaOO", "aaOO", "aaOO"}, 1},
        {"alias moving left, its right side", 0, aliasNegativo, {"OOOO", "OOOO", "OOOa", "OOaa"}, 1},
    };
    Origen o(4, 4);
    GEPaleta paleta;
    for (const Caso& c : casos) {
        GEImagenRLE destino;
        ASSERT_EQ(ComporPuertaGaraje::Compone(o.im, c.linea, c.desplazamiento, &paleta, destino), 0) << c.nombre;
        ASSERT_EQ(destino.GetAncho(), 4) << c.nombre;
        ASSERT_EQ(destino.GetAlto(), 4) << c.nombre;
        EXPECT_TRUE(destino.IsValidada()) << c.nombre;
        EXPECT_EQ(destino.hotX, 2) << c.nombre;
        EXPECT_EQ(destino.paleta, &paleta) << c.nombre;
        std::vector<std::string> filas;
        for (int32_t y = 0; y < 4; ++y) filas.push_back(Clases(destino, y));
        EXPECT_EQ(filas, c.filas) << c.nombre;
        uint8_t primero = 0xFF;
        destino.LeeFila(&primero, 0, 0, 1);
        EXPECT_EQ(primero, c.primerIndice) << c.nombre;
    }
}

TEST(ComporPuertaGaraje, RunDataTakesWhatTheRowsNeedAndLongRunsSplit)
{
    // 600 opaque pixels a row: runs of 255, 255 and 90 with the cycle's empty runs between them.
    Origen largo(600, 2);
    SpriteGaraje s;
    s.aliasFila = 1000;
    GEImagenRLE destino;
    ASSERT_EQ(ComporPuertaGaraje::Compone(largo.im, s, 0, nullptr, destino), 0);
    EXPECT_EQ(Clases(destino, 0), std::string(600, 'O'));
    // Per row: the empty transparent and translucent runs, 255 opaque, three empty, 255 opaque,
    // three empty, 90 opaque.
    EXPECT_EQ(destino.GetTamDatos(), 2 * (2 + 3 * 1 + 600 + 6));
    // Composed again for a smaller offset on the same image: the block is reused or remade.
    ASSERT_EQ(ComporPuertaGaraje::Compone(largo.im, s, 1, nullptr, destino), 0);
    EXPECT_EQ(Clases(destino, 1), std::string(600, '.'));
    // The empty row: 255, 255 and 90 transparent with the cycle's empty runs between them.
    EXPECT_EQ(destino.GetTamDatos(), (2 + 3 + 600 + 6) + (1 + 2 * 4));
}

TEST(ComporPuertaGaraje, TicksComposeTheShownSpritesIntoTheirViewSlots)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Leida l("[ " + kBase + ".BITMAP0 Llama0 .VISTABITMAP0 2 .EMPIEZA_BAJADA 1 ]");
    ASSERT_EQ(l.resultado, 0);
    ComporPuertaGaraje& p = l.compor;
    EXPECT_EQ(p.GetSpriteVista(2), nullptr);
    // The door's graphic stands at the volume's start and draws the four view slots.
    ASSERT_NE(p.GetObjeto(), nullptr);
    ASSERT_NE(p.GetObjeto()->GetParte(), nullptr);
    const GEListaImagenes* ranuras = p.GetObjeto()->GetParte()->lista;
    ASSERT_NE(ranuras, nullptr);
    EXPECT_EQ(ranuras->GetCuenta(), 4u);
    uint8_t aceptado = 0;
    p.RecibeEvento(ComporPuertaGaraje::EVENTO_SUBE, &aceptado);
    p.Actualiza();
    ASSERT_NE(p.GetSpriteVista(2), nullptr);
    EXPECT_EQ(p.GetSpriteVista(2), p.GetSpriteCompuesto(0));
    EXPECT_EQ(ranuras->Get(2), p.GetSpriteCompuesto(0));
    EXPECT_EQ(p.GetSpriteVista(0), nullptr);
    EXPECT_EQ(p.sprites[0].ultimoDesplazamiento, 11);
    EXPECT_EQ(p.GetSpriteCompuesto(0)->GetAlto(), 12);
    // Llama0 is 12 rows high: rolled 11 rows up only its last row shows, at the top.
    EXPECT_FALSE(Clases(*p.GetSpriteCompuesto(0), 0).empty());
    EXPECT_EQ(Clases(*p.GetSpriteCompuesto(0), 1), "........");
    p.Libera();
    EXPECT_EQ(p.GetSpriteVista(2), nullptr);
    EXPECT_FALSE(p.IsConGraficos());
    EXPECT_EQ(p.GetObjeto(), nullptr);
}

}  // namespace
