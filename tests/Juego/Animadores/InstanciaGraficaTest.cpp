// The animated graphic instance: its objects and parts in the scenario view's layers for each
// shadow mode, names and views it refuses, the loop of its animation tick by tick, the layer,
// shadow and sorting operations, and its saved form written and read back (whole, truncated and
// damaged).
#include "AnimadorPrueba.h"
#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GEParteMalla.h"
#include "Juego/Animadores/InstanciaGrafica.h"
#include "Juego/Animadores/ReproductorGrafico.h"
#include "comun/GrabaEnMemoria.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace {

using prueba::ConAnimador;

// The figure with a 10-frame animation first and a 5-frame one after it.
std::vector<uint8_t> ModeloProp()
{
    demo::ModeloLDMB m = demo::ModeloFigura();
    const auto pistas = m.animaciones[0].pistas;
    m.animaciones.insert(m.animaciones.begin(), {"DIEZ", 10, 0, {0, 0, 0}, pistas});
    m.animaciones.insert(m.animaciones.begin() + 1, {"CINCO", 5, 0, {0, 0, 0}, pistas});
    return demo::EscribeLDMB(m, 1060);
}

class InstanciaGraficaPrueba : public ConAnimador {
protected:
    void SetUp() override
    {
        ConAnimador::SetUp();
        Escribe("DATA\\ANIMS\\ABI\\PROP.ABI", ModeloProp());
    }
    prueba::CapasPrueba& Capas(int32_t i = 0) { return servicios.capas[i]; }
    std::vector<uint8_t> Graba(InstanciaGrafica& i)
    {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return i.GrabaCarga(d, f); });
    }
    int32_t Carga(InstanciaGrafica& i, const std::vector<uint8_t>& bytes, bool* todo = nullptr)
    {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return i.GrabaCarga(d, f); }, bytes, todo);
    }
    static int32_t Animacion(const InstanciaGrafica& i) { return i.GetAnimacion3d()->GetCursorA().GetIndice(); }
};

TEST_F(InstanciaGraficaPrueba, ObjectsAndPartsForEachShadowMode)
{
    struct Caso {
        int32_t modo;
        bool objetoSombra;
        bool sinSombraPropia;
    };
    const Caso casos[] = {{0, false, false}, {1, true, true}, {2, false, true}, {7, false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        InstanciaGrafica i;
        ASSERT_EQ(i.Crea(0, "PROP.ABI", nullptr, c.modo, 3), 0);
        EXPECT_TRUE(i.IsCreado());
        GEObjetoGrafico* o = i.GetObjeto();
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(Capas().Contiene(o));
        EXPECT_EQ(o->capa, 3);
        EXPECT_EQ(o->GetNumPartes(), 2u);
        EXPECT_EQ(o->GetParte(InstanciaGrafica::kRanuraModelo), i.GetParte());
        EXPECT_FALSE(o->IsOculto());
        ASSERT_NE(i.GetParte()->modelo.pose, nullptr);
        EXPECT_EQ(i.GetParte()->modelo.pose->piezaSombra == -1, c.sinSombraPropia);
        EXPECT_EQ(i.GetObjetoSombra() != nullptr, c.objetoSombra);
        if (c.objetoSombra) {
            GEObjetoGrafico* s = i.GetObjetoSombra();
            EXPECT_TRUE(Capas().Contiene(s));
            EXPECT_EQ(s->capa, 3);
            EXPECT_EQ(s->GetNumPartes(), 1u);
            EXPECT_EQ(s->GetReferencia().GetTipo(), GEReferenciaOrden::TIPO_PUNTO);
            EXPECT_FLOAT_EQ(s->GetReferencia().GetRadio(), 30.0f);
            ASSERT_NE(i.GetParteSombra()->modelo.pose, nullptr);
            EXPECT_EQ(i.GetParteSombra()->modelo.pose->pieza, -1);
        }
        i.Libera();
        EXPECT_FALSE(i.IsCreado());
        EXPECT_TRUE(Capas().objetos.empty());
    }
}

TEST_F(InstanciaGraficaPrueba, RefusedNamesLayersAndViews)
{
    const std::string largo62(62, 'A'), largo63(63, 'A'), animacion60(60, 'B');
    struct Caso {
        const char* nombre;
        int32_t escenario;
        std::string fichero;
        std::string animacion;
        int32_t capa;
    };
    const Caso casos[] = {
        {"a scenario without a view", 2, "PROP.ABI", "", 0},
        {"a layer above 4", 0, "PROP.ABI", "", 5},
        {"a negative layer", 0, "PROP.ABI", "", -1},
        {"a file that does not exist", 0, "NADA.ABI", "", 0},
        {"no file name", 0, "", "", 0},
        {"a file name longer than its field", 0, largo63, "", 0},
        {"an animation name longer than its field", 0, "PROP.ABI", animacion60, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        InstanciaGrafica i;
        EXPECT_EQ(i.Crea(c.escenario, c.fichero.c_str(), c.animacion.c_str(), 1, c.capa), 1);
        EXPECT_FALSE(i.IsCreado());
        EXPECT_EQ(i.GetObjeto(), nullptr);
        EXPECT_TRUE(Capas().objetos.empty());
    }
    // A name of exactly 62 characters fits (and names no file here).
    InstanciaGrafica i;
    EXPECT_EQ(i.Crea(0, largo62.c_str(), nullptr, 0, 0), 1);
    EXPECT_EQ(std::string(i.GetNombre()), largo62);
}

TEST_F(InstanciaGraficaPrueba, ALoopShowsEveryFrameAndStartsAgain)
{
    InstanciaGrafica i;
    ASSERT_EQ(i.Crea(0, "PROP.ABI", nullptr, 0, 0), 0);
    std::vector<float> frames;
    for (int t = 0; t < 21; ++t) {
        i.Actualiza();
        frames.push_back(i.GetFrame());
    }
    const std::vector<float> esperados = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    EXPECT_EQ(frames, esperados);
    // The part draws the pose of the frame just shown.
    EXPECT_FLOAT_EQ(i.GetParte()->modelo.pose->tiempoA, 0.0f);
}

TEST_F(InstanciaGraficaPrueba, AnimationsByNameAndTheFirstByDefault)
{
    struct Caso {
        const char* pedida;
        int32_t indice;
    };
    const Caso casos[] = {{"", 0}, {"CINCO", 1}, {"cinco", 1}, {"NINGUNA", 0}, {nullptr, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pedida != nullptr ? c.pedida : "null");
        InstanciaGrafica i;
        ASSERT_EQ(i.Crea(0, "PROP.ABI", "CINCO", 0, 0), 0);
        EXPECT_EQ(Animacion(i), 1);
        i.SetAnimacion(c.pedida);
        EXPECT_EQ(Animacion(i), c.indice);
        EXPECT_FLOAT_EQ(i.GetAnimacion3d()->GetCursorA().tiempo, 0.0f);
    }
    // The 5-frame animation loops over 5 frames.
    InstanciaGrafica i;
    ASSERT_EQ(i.Crea(0, "PROP.ABI", "CINCO", 0, 0), 0);
    std::vector<float> frames;
    for (int t = 0; t < 7; ++t) {
        i.Actualiza();
        frames.push_back(i.GetFrame());
    }
    EXPECT_EQ(frames, (std::vector<float>{0, 1, 2, 3, 4, 0, 1}));
}

TEST_F(InstanciaGraficaPrueba, EndOfAnimationAndPlayTime)
{
    InstanciaGrafica i;
    EXPECT_TRUE(i.IsAnimacionAcabada());  // nothing made
    ASSERT_EQ(i.Crea(0, "PROP.ABI", nullptr, 0, 0), 0);
    EXPECT_FALSE(i.IsAnimacionAcabada());
    i.SetTiempoAnimacion(9.0f);
    EXPECT_TRUE(i.IsAnimacionAcabada());
    i.Actualiza();
    EXPECT_FLOAT_EQ(i.GetFrame(), 9.0f);
    i.Actualiza();
    EXPECT_FLOAT_EQ(i.GetFrame(), 0.0f);
}

TEST_F(InstanciaGraficaPrueba, LayersShadowPlacementAndViews)
{
    InstanciaGrafica i;
    ASSERT_EQ(i.Crea(0, "PROP.ABI", nullptr, 1, 0), 0);
    i.SetCapa(0);
    EXPECT_EQ(i.GetObjeto()->capa, 0);
    i.SetCapa(2);
    EXPECT_EQ(i.GetCapa(), 2);
    EXPECT_EQ(i.GetObjeto()->capa, 2);
    EXPECT_EQ(i.GetObjetoSombra()->capa, 2);
    i.SetCapa(9);
    EXPECT_EQ(i.GetCapa(), 2);

    servicios.tick = 17;
    i.SetPosicion({1, 2, 3});
    // A move stamps the object with the mission's tick.
    EXPECT_EQ(i.GetObjeto()->tickCambio, 17);
    EXPECT_FLOAT_EQ(i.GetObjeto()->posicionDibujo[1], 2.0f);
    EXPECT_FLOAT_EQ(i.GetObjeto()->posicionReferencia[2], 3.0f);
    i.SetPosicionSombra({4, 5, 6});
    EXPECT_FLOAT_EQ(i.GetObjetoSombra()->posicionDibujo[0], 4.0f);
    i.SetAngulo(0x40000000u);
    EXPECT_EQ(i.GetAngulo(), 0x40000000u);
    EXPECT_EQ(i.GetObjetoSombra()->angulo, 0x40000000);

    i.SetVisibleEnVistas(1);
    for (int32_t v : i.GetObjeto()->estadoVista) EXPECT_EQ(v, GEObjetoGrafico::VISTA_CAMBIADA);
    i.SetVisibleEnVistas(0);
    for (int32_t v : i.GetObjeto()->estadoVista) EXPECT_EQ(v, GEObjetoGrafico::VISTA_IGUAL);

    // Without a separate shadow the shadow position is not taken.
    InstanciaGrafica sinSombra;
    ASSERT_EQ(sinSombra.Crea(0, "PROP.ABI", nullptr, 0, 0), 0);
    sinSombra.SetPosicionSombra({4, 5, 6});
    EXPECT_FLOAT_EQ(sinSombra.GetPosicionSombra().x, 0.0f);
}

TEST_F(InstanciaGraficaPrueba, SortingCylinderAndPolygon)
{
    InstanciaGrafica i;
    EXPECT_EQ(i.SetCilindroOrden(10, 20), 1);  // no object yet
    ASSERT_EQ(i.Crea(0, "PROP.ABI", nullptr, 0, 0), 0);
    EXPECT_EQ(i.SetCilindroOrden(10, 20), 0);
    EXPECT_TRUE(i.TieneCilindro());
    EXPECT_EQ(i.GetObjeto()->GetReferencia().GetTipo(), GEReferenciaOrden::TIPO_PUNTO);
    const Punto2D puntos[] = {{0, 0}, {10, 0}, {10, 10}};
    EXPECT_EQ(i.SetPoligonoOrden(0, puntos, 5), 1);
    EXPECT_EQ(i.SetPoligonoOrden(3, puntos, 5), 0);
    EXPECT_TRUE(i.TienePoligono());
    const GEReferenciaOrden& r = i.GetObjeto()->GetReferencia();
    EXPECT_EQ(r.GetTipo(), GEReferenciaOrden::TIPO_CONTORNO);
    ASSERT_EQ(r.GetNumVertices(), 3u);
    EXPECT_FLOAT_EQ(r.GetVertices()[2].y, 10.0f);
}

TEST_F(InstanciaGraficaPrueba, HighlightPlayerOnTheMainObject)
{
    InstanciaGrafica i;
    ASSERT_EQ(i.Crea(0, "PROP.ABI", nullptr, 0, 0), 0);
    i.ReproduceResaltado(ReproductorGrafico::MODO_FIJO, 0);  // no player yet: nothing
    EXPECT_EQ(i.GetReproductor(), nullptr);
    i.CreaReproductor();
    ASSERT_NE(i.GetReproductor(), nullptr);
    i.SetColorResaltado(255, 0, 0);
    i.ReproduceResaltado(ReproductorGrafico::MODO_FIJO, 0);
    EXPECT_TRUE(i.ActualizaReproductor());
    EXPECT_NE(i.GetObjeto()->GetParte(InstanciaGrafica::kRanuraResalte), nullptr);
    i.ParaReproductor();
    for (int t = 0; t < 100 && i.ActualizaReproductor(); ++t) {}
    EXPECT_FALSE(i.ActualizaReproductor());
}

TEST_F(InstanciaGraficaPrueba, SavedFormAndReadBack)
{
    InstanciaGrafica i;
    ASSERT_EQ(i.Crea(0, "PROP.ABI", "CINCO", 1, 2), 0);
    i.SetPosicion({10, 20, 30});
    i.SetPosicionSombra({11, 21, 0});
    i.SetAngulo(0x20000000u);
    i.SetVisibleEnVistas(1);
    const Punto2D puntos[] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
    ASSERT_EQ(i.SetPoligonoOrden(4, puntos, 12), 0);
    for (int t = 0; t < 3; ++t) i.Actualiza();
    i.CreaReproductor();
    i.SetColorResaltado(0, 255, 0);
    i.ReproduceResaltado(ReproductorGrafico::MODO_FIJO, 0);
    i.ActualizaReproductor();

    const std::vector<uint8_t> bytes = Graba(i);
    ASSERT_GT(bytes.size(), InstanciaGrafica::kBytesCampos + 4 * 8 + 4);
    // The block's own layout: the made byte, the layer at 4, the name at 13, the scenario at 164,
    // the point count at 184.
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[4], 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[13])), "PROP.ABI");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[104])), "CINCO");
    EXPECT_EQ(bytes[164], 0);
    EXPECT_EQ(bytes[168], 0);
    EXPECT_EQ(bytes[169], 1);
    EXPECT_EQ(bytes[184], 4);

    InstanciaGrafica leida;
    bool todo = false;
    ASSERT_EQ(Carga(leida, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_TRUE(leida.IsCreado());
    EXPECT_EQ(leida.GetCapa(), 2);
    EXPECT_EQ(leida.GetModoSombra(), 1);
    EXPECT_STREQ(leida.GetNombreAnimacion(), "CINCO");
    EXPECT_EQ(Animacion(leida), 1);
    EXPECT_FLOAT_EQ(leida.GetFrame(), 2.0f);
    EXPECT_FLOAT_EQ(leida.GetAnimacion3d()->GetCursorA().tiempo, 2.0f);
    EXPECT_EQ(leida.GetObjeto()->capa, 2);
    EXPECT_FLOAT_EQ(leida.GetObjeto()->posicionDibujo[2], 30.0f);
    EXPECT_EQ(leida.GetObjeto()->angulo, 0x20000000);
    EXPECT_FLOAT_EQ(leida.GetObjetoSombra()->posicionDibujo[0], 11.0f);
    for (int32_t v : leida.GetObjeto()->estadoVista) EXPECT_EQ(v, GEObjetoGrafico::VISTA_CAMBIADA);
    ASSERT_EQ(leida.GetObjeto()->GetReferencia().GetNumVertices(), 4u);
    EXPECT_FLOAT_EQ(leida.GetObjeto()->GetReferencia().GetVertices()[2].x, 8.0f);
    ASSERT_NE(leida.GetReproductor(), nullptr);
    EXPECT_EQ(leida.GetReproductor()->GetModo(), ReproductorGrafico::MODO_FIJO);
    // Saved again, the same bytes.
    EXPECT_EQ(Graba(leida), bytes);
    // The old objects went when the instances were released; the new ones are in the view.
    EXPECT_TRUE(Capas().Contiene(leida.GetObjeto()));
}

TEST_F(InstanciaGraficaPrueba, AReleasedInstanceSavesNoPoints)
{
    InstanciaGrafica i;
    ASSERT_EQ(i.Crea(0, "PROP.ABI", nullptr, 0, 0), 0);
    const Punto2D puntos[] = {{0, 0}, {8, 0}, {8, 8}};
    ASSERT_EQ(i.SetPoligonoOrden(3, puntos, 12), 0);
    i.Libera();
    EXPECT_EQ(i.GetNumPuntos(), 0);
    const std::vector<uint8_t> bytes = Graba(i);
    EXPECT_EQ(bytes.size(), InstanciaGrafica::kBytesCampos + 4u);
    InstanciaGrafica leida;
    EXPECT_EQ(Carga(leida, bytes), 0);
    EXPECT_FALSE(leida.IsCreado());
}

TEST_F(InstanciaGraficaPrueba, AnInstanceNeverMadeSavesItsFieldsOnly)
{
    InstanciaGrafica i;
    const std::vector<uint8_t> bytes = Graba(i);
    EXPECT_EQ(bytes.size(), InstanciaGrafica::kBytesCampos + 4u);
    InstanciaGrafica leida;
    ASSERT_EQ(Carga(leida, bytes), 0);
    EXPECT_FALSE(leida.IsCreado());
    EXPECT_EQ(leida.GetObjeto(), nullptr);
    EXPECT_EQ(leida.GetEscenario(), -1);
}

TEST_F(InstanciaGraficaPrueba, TruncatedAndDamagedSavesAreRefused)
{
    InstanciaGrafica i;
    ASSERT_EQ(i.Crea(0, "PROP.ABI", nullptr, 1, 0), 0);
    const Punto2D puntos[] = {{0, 0}, {8, 0}, {8, 8}};
    ASSERT_EQ(i.SetPoligonoOrden(3, puntos, 12), 0);
    i.CreaReproductor();
    const std::vector<uint8_t> bytes = Graba(i);
    for (size_t n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        InstanciaGrafica leida;
        EXPECT_EQ(Carga(leida, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n))), 1);
        EXPECT_FALSE(leida.IsCreado());
    }
    EXPECT_TRUE(Capas().Contiene(i.GetObjeto()));
    EXPECT_EQ(Capas().objetos.size(), 2u);  // only the first instance's two objects

    struct Dano {
        const char* nombre;
        size_t posicion;
        size_t cuenta;
        uint8_t valor;
    };
    const Dano danos[] = {
        {"a made byte other than 0 and 1", 0, 1, 2},
        {"a layer above 4", 4, 1, 5},
        {"a name without its terminator", 13, 63, 'X'},
        {"an animation name without its terminator", 104, 60, 'X'},
        {"a negative point count", 187, 1, 0x80},
        {"a point count above any polygon", 185, 1, 0x10},
        {"a point count past the end of the stream", 184, 1, 200},
        {"a scenario without a view", 164, 1, 2},
        {"a file that is not there", 13, 1, 'Z'},
    };
    for (const Dano& d : danos) {
        SCOPED_TRACE(d.nombre);
        std::vector<uint8_t> danado = bytes;
        for (size_t k = 0; k < d.cuenta; ++k) danado[d.posicion + k] = d.valor;
        InstanciaGrafica leida;
        EXPECT_EQ(Carga(leida, danado), 1);
        EXPECT_FALSE(leida.IsCreado());
        EXPECT_EQ(Capas().objetos.size(), 2u);
    }
}

}  // namespace
