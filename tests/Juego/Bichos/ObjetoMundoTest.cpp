// Placed world objects: read into a scenario's view or refused leaving nothing behind, animated
// by name and by steps, placed, layered and marked, and saved and rebuilt field by field.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Animadores/ReproductorGrafico.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "ObjetosPrueba.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "data/FicheroDatos.h"
#include "comun/GrabaEnMemoria.h"

namespace {

using namespace prueba_graficos;

struct Datos {
    FicheroDatosTexto fichero;
    explicit Datos(const std::string& texto) { EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto; }
    const NodoDatos* Raiz() const { return fichero.GetRaiz(); }
};

class ObjetoMundoPrueba : public ConObjetos {
protected:
    GEObjetoGrafico& Grafico(const ObjetoMundo& o) { return *o.GetGrafico(); }
    void Lee(ObjetoMundo& o, const char* volumen = ".VOL ( Cilindro [ .RADIO 5 .ALTURA 20 ] )")
    {
        Datos d(std::string("[ .ANI SOLDADO ") + volumen + " ]");
        ASSERT_EQ(o.Lee(1, d.Raiz()), 0);
    }
};

TEST_F(ObjetoMundoPrueba, ReadsIntoTheScenarioViewWithItsVolume)
{
    ObjetoMundo o;
    Lee(o);
    EXPECT_TRUE(o.IsInicializado());
    GEObjetoGrafico& g = Grafico(o);
    EXPECT_TRUE(servicios.capas[1].Contiene(&g));
    EXPECT_EQ(o.GetParte()->modo, 3u);  // the set's low four bits: half blend
    EXPECT_EQ(g.capa, 2);  // the set's background-bitmap bit
    EXPECT_EQ(o.capa, 2);
    EXPECT_FALSE(g.IsOculto());
    EXPECT_EQ(g.GetNumPartes(), 3u);
    EXPECT_EQ(g.GetParte(0), o.GetParte());
    EXPECT_EQ(g.GetReferencia().GetTipo(), GEReferenciaOrden::TIPO_PUNTO);
    EXPECT_EQ(g.GetReferencia().GetRadio(), 5.0f);
    EXPECT_EQ(g.GetReferencia().GetAltura(), 20.0f);
    EXPECT_EQ(Frame(o), 0);  // animation 0 at frame 0
    EXPECT_STREQ(o.nombreConjunto, "SOLDADO");

    ObjetoMundo p;
    Lee(p, ".VOL ( Poligono [ .VERTICES ( ( 0 0 ) ( 4 0 ) ( 4 3 ) ) .ALTURA 9 ] )");
    EXPECT_EQ(p.volumenCilindro, 0);
    EXPECT_EQ(p.numPuntosVolumen, 3);
    const GEReferenciaOrden& r = Grafico(p).GetReferencia();
    EXPECT_EQ(r.GetTipo(), GEReferenciaOrden::TIPO_CONTORNO);
    ASSERT_EQ(r.GetNumVertices(), 3u);
    EXPECT_EQ(r.GetVertices()[2].y, 3.0f);
    // Reading again releases the old graphic first.
    Lee(p);
    EXPECT_EQ(servicios.Vivos(), 2u);
    o.Destruye();
    p.Destruye();
    EXPECT_EQ(servicios.Vivos(), 0u);
    EXPECT_FALSE(o.IsInicializado());
}

TEST_F(ObjetoMundoPrueba, FailedReadsLeaveNothingInAnyView)
{
    struct Caso {
        const char* que;
        int32_t escenario;
        const char* texto;
    };
    const Caso kCasos[] = {
        {"an unknown set", 1, "[ .ANI DESCONOCIDO .VOL ( Cilindro [ ] ) ]"},
        {"no set name", 1, "[ .VOL ( Cilindro [ ] ) ]"},
        {"no volume", 1, "[ .ANI SOLDADO ]"},
        {"an unknown volume", 1, "[ .ANI SOLDADO .VOL ( Esfera [ ] ) ]"},
        {"a polygon without vertices", 1, "[ .ANI SOLDADO .VOL ( Poligono [ .ALTURA 3 ] ) ]"},
        {"a polygon without its data", 1, "[ .ANI SOLDADO .VOL ( Poligono ) ]"},
        {"a scenario without a view", 5, "[ .ANI SOLDADO .VOL ( Cilindro [ ] ) ]"},
        {"a negative scenario", -1, "[ .ANI SOLDADO .VOL ( Cilindro [ ] ) ]"},
    };
    for (const Caso& c : kCasos) {
        Datos d(c.texto);
        ObjetoMundo o;
        EXPECT_EQ(o.Lee(c.escenario, d.Raiz()), 1) << c.que;
        EXPECT_FALSE(o.IsInicializado()) << c.que;
        EXPECT_EQ(o.GetGrafico(), nullptr) << c.que;
        EXPECT_EQ(servicios.Vivos(), 0u) << c.que;
    }
    ObjetoMundo o;
    EXPECT_EQ(o.Lee(1, nullptr), 1);
    // Without the mission's graphics (no world face), nothing is ever made.
    PonServiciosAnimador(nullptr);
    Datos d("[ .ANI SOLDADO .VOL ( Cilindro [ ] ) ]");
    EXPECT_EQ(o.Lee(1, d.Raiz()), 1);
    EXPECT_EQ(o.Crea(1, 2, 3, "SOLDADO", 1), 1);
    PonServiciosAnimador(&servicios);
    // Made in code: a cylinder, then a polygon keeping the current set.
    ASSERT_EQ(o.Crea(0, 2, 3, "SOLDADO", 6), 0);
    EXPECT_EQ(o.GetParte()->modo, 6u);
    const Punto2D puntos[] = {{0, 0}, {1, 0}, {0, 1}};
    ASSERT_EQ(o.CreaConPosicion(2, 3, puntos, 4, nullptr, 1), 0);
    EXPECT_TRUE(servicios.terceras.Contiene(o.GetGrafico()));
    EXPECT_EQ(servicios.Vivos(), 1u);
    EXPECT_EQ(o.CreaConPosicion(2, 0, puntos, 4, nullptr, 1), 1);
    EXPECT_EQ(servicios.Vivos(), 0u);
}

TEST_F(ObjetoMundoPrueba, AnimationsByNameAndBySteps)
{
    ObjetoMundo o;
    Lee(o);
    EXPECT_EQ(o.GetNumAnimaciones(), 3);
    EXPECT_STREQ(o.GetNombreAnimacion(1), "a_CAE");
    EXPECT_EQ(o.GetNombreAnimacion(3), nullptr);
    EXPECT_EQ(o.SetAnimacion("CAE", 2), 0);
    EXPECT_EQ(Frame(o), 102);
    EXPECT_EQ(o.IsAnimacionCiclica(), 0);
    // Names match from their third character only.
    EXPECT_EQ(o.SetAnimacion("a_CAE", 0), 1);
    EXPECT_EQ(o.SetAnimacion("_CAE", 0), 1);
    EXPECT_EQ(o.BuscaAnimacion("ANDA"), 0);
    // A frame past the end changes the animation but not the frame.
    EXPECT_EQ(o.SetAnimacion("ANDA", 9), 0);
    EXPECT_EQ(o.animacion, 0);
    EXPECT_EQ(Frame(o), 102);

    struct Caso {
        const char* animacion;
        float desde;
        float paso;
        int32_t resultado;
        float frame;
        int32_t mostrado;
    };
    const Caso kCasos[] = {
        {"CAE", 3, 1, 1, 4, 103},  // ends: frame 4 kept and not shown
        {"ANDA", 3, 1, 0, 0, 0},  // wraps: 4 reaches n - 1
        {"ANDA", 1, 0, 0, 2, 2},  // 0 takes the set's own step
        {"ANDA", 1, 1.5f, 0, 2.5f, 2},  // shown truncated
        {"X", 0, 1, 0, 0, 200},  // one frame: nothing moves
        {"ANDA", 1, 1000, 0, 997, 1},  // far past the end: nothing shown
    };
    for (const Caso& c : kCasos) {
        ASSERT_EQ(o.SetAnimacion(c.animacion, static_cast<int32_t>(c.desde)), 0);
        o.frame = c.desde;
        EXPECT_EQ(o.AvanzaFrame(c.paso), c.resultado) << c.animacion << " " << c.desde;
        EXPECT_EQ(o.frame, c.frame) << c.animacion << " " << c.desde;
        EXPECT_EQ(Frame(o), c.mostrado) << c.animacion << " " << c.desde;
    }
    // The tick steps only when the graphic was drawn in the mission's current frame.
    ASSERT_EQ(o.SetAnimacion("ANDA", 0), 0);
    servicios.frameMision = 8;
    Grafico(o).frame = 7;
    o.Actualiza(1);
    EXPECT_EQ(Frame(o), 0);
    Grafico(o).frame = 8;
    o.Actualiza(1);
    EXPECT_EQ(Frame(o), 1);
    EXPECT_EQ(o.SetFrame(3), 0);
    EXPECT_EQ(Frame(o), 3);
}

TEST_F(ObjetoMundoPrueba, PlacementDrawingAndLayers)
{
    ObjetoMundo o;
    Lee(o);
    const Vector3D p{1, 2, 3};
    servicios.tick = 41;
    o.SetPosicion(p, -1);
    EXPECT_EQ(Grafico(o).posicionDibujo[1], 2.0f);
    EXPECT_EQ(Grafico(o).posicionReferencia[2], 3.0f);
    EXPECT_EQ(Grafico(o).tickCambio, 41);
    EXPECT_TRUE(servicios.capas[1].Contiene(o.GetGrafico()));
    o.SetPosicion(p, 7);  // not a scenario with a view
    EXPECT_EQ(o.escenario, 1);
    o.SetPosicion(p, 2);
    EXPECT_EQ(o.escenario, 2);
    EXPECT_TRUE(servicios.terceras.Contiene(o.GetGrafico()));
    EXPECT_FALSE(servicios.capas[1].Contiene(o.GetGrafico()));
    o.CambiaEscenario(2);
    EXPECT_TRUE(servicios.terceras.Contiene(o.GetGrafico()));

    o.SetAngulo(100);
    EXPECT_EQ(Grafico(o).angulo, 100);
    o.congelado = 1;
    o.SetPosicionV({9, 9, 9}, 200);
    EXPECT_EQ(o.posicion, p);
    EXPECT_EQ(Grafico(o).angulo, 100);
    o.congelado = 0;
    o.SetPosicionYValor({9, 9, 9}, nullptr, 200);
    EXPECT_EQ(Grafico(o).posicionDibujo[0], 9.0f);
    EXPECT_EQ(Grafico(o).angulo, 200);

    o.SetVisible(false);
    EXPECT_TRUE(Grafico(o).IsOculto());
    o.SetVisible(true);
    EXPECT_FALSE(Grafico(o).IsOculto());
    o.SetLuz(4);
    o.SetValorDibujo(5);
    o.SetColor(0.5f);
    EXPECT_EQ(Grafico(o).iluminado, 4);
    EXPECT_EQ(Grafico(o).palabra, 5u);
    EXPECT_EQ(o.tinte, 0.5f);
    // The drawing flag clears the part's "never through the mask" bit; false sets it.
    o.SetFlagDibujo(true);
    EXPECT_EQ(o.GetParte()->modo & GEParteSprite::SIN_MASCARA, 0u);
    o.SetFlagDibujo(false);
    EXPECT_NE(o.GetParte()->modo & GEParteSprite::SIN_MASCARA, 0u);
    o.GetParte()->modo &= ~GEParteSprite::SIN_MASCARA;
    o.SetFlagDibujo(false);  // unchanged: the part is left alone
    EXPECT_EQ(o.GetParte()->modo & GEParteSprite::SIN_MASCARA, 0u);

    EXPECT_EQ(o.SetCapa(1), 0);
    EXPECT_EQ(o.capa, 1);
    EXPECT_EQ(Grafico(o).capa, 1);
    // An object whose scenario has no view, or that has no graphic, refuses the layer.
    o.escenario = 9;
    EXPECT_EQ(o.SetCapa(0), 1);
    EXPECT_EQ(o.capa, 1);
    o.escenario = 2;
    ObjetoMundo vacio;
    EXPECT_EQ(vacio.SetCapa(1), 1);
    EXPECT_EQ(vacio.capa, 0);
}

TEST_F(ObjetoMundoPrueba, MarkerAndPlayer)
{
    ObjetoMundo o;
    EXPECT_FALSE(o.IsReproductorActivo());  // not initialised: no player
    EXPECT_EQ(o.ReproduceAnim(1, 0), 0);
    Lee(o);
    for (int32_t i : {0, 21, -1}) {
        EXPECT_EQ(o.SetMarcadorIndice(i), 1);
        EXPECT_EQ(o.marcador, 0) << i;
    }
    EXPECT_EQ(o.GetParteMarcador(), nullptr);
    // The marker shows the mission's strip at the icon's frame, in slot 2.
    EXPECT_EQ(o.SetMarcadorIndice(3), 1);
    EXPECT_EQ(o.marcador, 3);
    ASSERT_NE(o.GetParteMarcador(), nullptr);
    EXPECT_EQ(Grafico(o).GetParte(2), o.GetParteMarcador());
    EXPECT_EQ(o.GetParteMarcador()->imagen, &servicios.marcadores.imagenes[GetFotogramaIconoCabeza(3)]);
    o.GetParteMarcador()->imagen = nullptr;
    o.Actualiza(1);  // refreshed every tick
    EXPECT_EQ(o.GetParteMarcador()->imagen, &servicios.marcadores.imagenes[GetFotogramaIconoCabeza(3)]);
    o.SetMarcador(0);
    EXPECT_EQ(o.GetParteMarcador(), nullptr);
    EXPECT_EQ(Grafico(o).GetParte(2), nullptr);

    // The player is the highlight player of the graphic, made once; a steady highlight plays.
    EXPECT_FALSE(o.IsReproductorActivo());
    ReproductorGrafico* r = o.GetReproductor();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(o.ReproduceAnim(ReproductorGrafico::MODO_FIJO, 0), 0);
    EXPECT_TRUE(o.IsReproductorActivo());
    EXPECT_NE(Grafico(o).GetParte(1), nullptr);  // the outline part in the player's slot
    o.SetParamsReproductor(1, 2, 3);
    EXPECT_TRUE(o.CreaReproductor());
    EXPECT_EQ(o.GetReproductor(), r);
    o.valorDibujo = 9;
    o.RestauraReproductor();
    EXPECT_EQ(Grafico(o).palabra, 9u);
}

std::vector<uint8_t> Graba(ObjetoMundo& o)
{
    return GrabaEnMemoria([&](int32_t direccion, FlujoGrabaCarga* flujo) { return o.Graba(direccion, flujo); });
}

int32_t CargaObjeto(ObjetoMundo& o, const std::vector<uint8_t>& bytes)
{
    return CargaDeMemoria([&](int32_t direccion, FlujoGrabaCarga* flujo) { return o.Graba(direccion, flujo); }, bytes);
}

TEST_F(ObjetoMundoPrueba, SavesAndRebuildsFieldByField)
{
    ObjetoMundo o;
    Lee(o, ".VOL ( Poligono [ .VERTICES ( ( 0 0 ) ( 4 0 ) ( 4 3 ) ) .ALTURA 9 ] )");
    o.SetPosicion({5, 6, 7}, 2);
    o.SetAngulo(0x4000);
    ASSERT_EQ(o.SetAnimacion("CAE", 3), 0);
    o.SetMarcadorIndice(2);
    o.SetColor(0.25f);
    ASSERT_TRUE(o.CreaReproductor());
    o.ReproduceAnim(ReproductorGrafico::MODO_PULSO, 1);
    const std::vector<uint8_t> bytes = Graba(o);

    ObjetoMundo copia;
    ASSERT_EQ(CargaObjeto(copia, bytes), 0);
    EXPECT_TRUE(copia.IsInicializado());
    GEObjetoGrafico& g = Grafico(copia);
    EXPECT_TRUE(servicios.terceras.Contiene(&g));
    EXPECT_EQ(g.posicionDibujo[2], 7.0f);
    EXPECT_EQ(g.angulo, 0x4000);
    ASSERT_EQ(g.GetReferencia().GetNumVertices(), 3u);
    EXPECT_EQ(g.GetReferencia().GetVertices()[1].x, 4.0f);
    EXPECT_EQ(copia.marcador, 2);
    ASSERT_NE(copia.GetParteMarcador(), nullptr);
    EXPECT_EQ(copia.tinte, 0.25f);
    EXPECT_EQ(Frame(copia), 103);
    ASSERT_NE(copia.GetReproductor(), nullptr);
    EXPECT_EQ(copia.GetReproductor()->GetModo(), ReproductorGrafico::MODO_PULSO);
    EXPECT_EQ(Graba(copia), bytes);

    // Every cut of the record is refused and leaves the object empty, with nothing in a view.
    const size_t graficos = servicios.Vivos();
    for (size_t n = 0; n < bytes.size(); ++n) {
        ObjetoMundo cortado;
        EXPECT_EQ(CargaObjeto(cortado, std::vector<uint8_t>(bytes.begin(), bytes.begin() + n)), 1) << n;
        EXPECT_FALSE(cortado.IsInicializado()) << n;
        EXPECT_EQ(servicios.Vivos(), graficos) << n;
    }
}

TEST_F(ObjetoMundoPrueba, CorruptRecordsAreRefused)
{
    ObjetoMundo o;
    Lee(o, ".VOL ( Poligono [ .VERTICES ( ( 0 0 ) ( 4 0 ) ( 4 3 ) ) .ALTURA 9 ] )");
    const std::vector<uint8_t> bytes = Graba(o);
    // Offsets of the fixed fields: the point count, the animation and the scenario.
    constexpr size_t kEscenario = 7, kAnimacion = 31, kNumPuntos = 48;
    struct Caso {
        const char* que;
        size_t desplazamiento;
        int32_t valor;
    };
    const Caso kCasos[] = {
        {"a huge point count", kNumPuntos, 0x7FFFFFFF},
        {"a negative point count", kNumPuntos, -3},
        {"more points than the record holds", kNumPuntos, 1000},
        {"an animation the set lacks", kAnimacion, 9},
        {"a scenario without a view", kEscenario, 6},
    };
    for (const Caso& c : kCasos) {
        std::vector<uint8_t> malos = bytes;
        std::memcpy(&malos[c.desplazamiento], &c.valor, 4);
        ObjetoMundo cargado;
        EXPECT_EQ(CargaObjeto(cargado, malos), 1) << c.que;
        EXPECT_FALSE(cargado.IsInicializado()) << c.que;
    }
    // The unchanged record still loads (the offsets above are the fields named).
    ObjetoMundo bien;
    EXPECT_EQ(CargaObjeto(bien, bytes), 0);
    int32_t leido = 0;
    std::memcpy(&leido, &bytes[kNumPuntos], 4);
    EXPECT_EQ(leido, 3);
    std::memcpy(&leido, &bytes[kEscenario], 4);
    EXPECT_EQ(leido, 1);
}

TEST(DescribePosicionSector, TextWithAndWithoutSector)
{
    char texto[64];
    DescribePosicionSector({1, 2, 3}, nullptr, texto, sizeof(texto));
    EXPECT_STREQ(texto, "(   1.0   2.0   3.0 NULL");
    PoligonoMapa sector;
    sector.indice = 4;
    DescribePosicionSector({-12.25f, 0, 100}, &sector, texto, sizeof(texto));
    EXPECT_STREQ(texto, "( -12.2   0.0 100.0  ) Nsec: 4 ");
    char corto[8];
    DescribePosicionSector({1, 2, 3}, nullptr, corto, sizeof(corto));
    EXPECT_STREQ(corto, "(   1.0");
}

}  // namespace
