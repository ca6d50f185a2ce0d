// Emitter sets: the kind names, the part each kind makes, the frame windows over driven frames
// (own clock and an animator's looping animation), pausing, removal once finished, and the
// set's object in the scenario views.
#include "AnimadorPrueba.h"

#include "EngineGrafico/Efectos/GEParteParticulas.h"
#include "EngineGrafico/Efectos/GESistemaParticulas.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Animadores/EmisorEfectos.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Geometria/PoligonoMapa.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using prueba::AnimadorAvanza;

class EmisorEfectosTest : public prueba::ConAnimador {
protected:
    // A set of one emitter in scenario 0 on its own clock.
    void UnEmisor(EmisorEfectos& s, int32_t tipo, int32_t primero, int32_t ultimo)
    {
        ASSERT_EQ(s.Crea(0, {1.0f, 2.0f, 3.0f}, 0, 1, 10.0f, 5.0f, false), 0);
        s.SetEmisor(0, tipo, {1.0f, 2.0f, 3.0f}, {0.0f, 0.0f, 1.0f}, primero, ultimo);
    }
    static const GESistemaParticulas* Parte(const EmisorEfectos& s, int32_t i = 0)
    {
        const EmisorEfecto* e = s.GetEmisor(i);
        return e != nullptr ? e->parte.get() : nullptr;
    }
    static bool Emite(const EmisorEfectos& s) { return Parte(s) != nullptr && Parte(s)->IsEncendido(); }
};

struct CasoNombre {
    const char* nombre;
    int32_t tipo;
};

const CasoNombre kNombres[] = {
    {"CHAPOTEO_NORMAL", 0},
    {"chapoteo_suave", 1},
    {"Chapoteo_Estela", 2},
    {"CHAPOTEO_ESTELA_EMBARCACION", 3},
    {"CHAPOTEO_DUCHA", 4},
    {"CHISPA_NORMAL", 5},
    {"CHISPA_SMALL", 6},
    {"LLAMA_SOPLETE", 7},
    {"BUBBLES_SUPERFICIE", 8},
    {"BUBBLES_UNDERWATER", 9},
    {"BUBBLES_ARPON", 10},
    {"HUMILLO", 11},
    {"humo_tren", 12},
    {"HUMO_TREN", 12},
    {"CHAPOTEO_ESTELA_EMBARCACION_GORDA", 13},
    {"CHAPOTEO_ESTELA_EMBARCACION_GORD", 2},
    {"HUMO", 2},
    {"", 2},
    {nullptr, 2},
};

TEST(TipoEfecto, NombresSinDistinguirMayusculas)
{
    for (const CasoNombre& c : kNombres) {
        SCOPED_TRACE(c.nombre != nullptr ? c.nombre : "(null)");
        EXPECT_EQ(GetTipoEfecto(c.nombre), c.tipo);
    }
    for (int32_t t = 0; t < NUM_TIPOS_EFECTO_EMISOR; ++t) EXPECT_EQ(GetTipoEfecto(GetNombreTipoEfecto(t)), t);
    EXPECT_EQ(GetNombreTipoEfecto(-1), nullptr);
    EXPECT_EQ(GetNombreTipoEfecto(NUM_TIPOS_EFECTO_EMISOR), nullptr);
}

// Which effect each kind makes: its emitter count and pool size, and whether it fires once.
struct CasoParte {
    int32_t tipo;
    uint32_t emisores;
    uint32_t particulas;  // of the first emitter
    bool unDisparo;
};

const CasoParte kPartes[] = {
    {0, 1, 35, true},   {1, 1, 30, true},   {2, 1, 150, false}, {3, 1, 240, false},   {4, 1, 165, false},
    {5, 1, 50, false},  {6, 1, 35, false},  {7, 3, 10, false},  {8, 1, 25, false},    {9, 1, 30, false},
    {10, 1, 50, false}, {11, 1, 70, false}, {12, 1, 25, false}, {13, 1, 2400, false},
};

TEST(TipoEfecto, CadaTipoHaceSuEfectoEncendido)
{
    for (const CasoParte& c : kPartes) {
        SCOPED_TRACE(GetNombreTipoEfecto(c.tipo));
        const uint8_t colores[6] = {10, 20, 30, 40, 50, 60};
        auto s = CreaParteEfecto(c.tipo, {1.0f, 2.0f, 3.0f}, {0.0f, 0.0f, 1.0f}, colores);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->IsEncendido());
        EXPECT_EQ(s->GetNumEmisores(), c.emisores);
        ASSERT_NE(s->GetEmisor(0), nullptr);
        EXPECT_EQ(s->GetEmisor(0)->numParticulas, c.particulas);
        EXPECT_EQ((s->flags & GESistemaParticulas::UN_DISPARO) != 0, c.unDisparo);
        const GEDescEmisor* d = s->GetEmisor(0)->descripcion;
        ASSERT_NE(d, nullptr);
        EXPECT_FLOAT_EQ(d->origen[0], 1.0f);
        if (c.tipo >= 8 && c.tipo <= 10) {
            // Bubbles take no direction, and the scenario's colours.
            EXPECT_FLOAT_EQ(d->velocidad[2], 0.0f);
            EXPECT_EQ(d->particula.colorInicial[0], 10);
            EXPECT_EQ(d->particula.colorFinal[2], 60);
        }
    }
    EXPECT_EQ(CreaParteEfecto(-1, {}, {}, nullptr), nullptr);
    EXPECT_EQ(CreaParteEfecto(NUM_TIPOS_EFECTO_EMISOR, {}, {}, nullptr), nullptr);
}

TEST_F(EmisorEfectosTest, CadaTipoSeHaceYTermina)
{
    for (int32_t tipo = 0; tipo < NUM_TIPOS_EFECTO_EMISOR; ++tipo) {
        SCOPED_TRACE(GetNombreTipoEfecto(tipo));
        EmisorEfectos s;
        UnEmisor(s, tipo, 0, 2);
        s.SetFlagEmisor(0, true);
        s.Actualiza();
        ASSERT_NE(Parte(s), nullptr);
        const GEObjetoGrafico* o = s.GetObjeto();
        ASSERT_NE(o, nullptr);
        auto* holder = dynamic_cast<const GEParteParticulas*>(o->GetParte(0));
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->sistema, Parte(s));
        EXPECT_FALSE(s.IsTerminado());
        int32_t ticks = 1;
        while (!s.IsTerminado() && ticks < 2000) {
            s.Actualiza();
            ++ticks;
        }
        EXPECT_TRUE(s.IsTerminado());
        // Past its window and finished, the emitter was removed with its part.
        EXPECT_FALSE(s.GetEmisor(0)->definido);
        EXPECT_EQ(Parte(s), nullptr);
        EXPECT_EQ(o->GetParte(0), nullptr);
    }
}

// Kind 5 with the window 10 to 20 on the set's own clock.
struct PasoVentana {
    int32_t frame;
    bool hayParte;
    bool emite;
};

const PasoVentana kVentana[] = {
    {0, false, false}, {9, false, false}, {10, true, true},  {11, true, true},
    {20, true, true},  {21, true, false}, {22, true, false},
};

TEST_F(EmisorEfectosTest, VentanaDeFramesConRelojPropio)
{
    EmisorEfectos s;
    UnEmisor(s, EFECTO_CHISPA_NORMAL, 10, 20);
    size_t k = 0;
    for (int32_t f = 0; f <= 22; ++f) {
        EXPECT_EQ(s.GetFrame(), f);
        s.Actualiza();
        if (k < std::size(kVentana) && kVentana[k].frame == f) {
            SCOPED_TRACE(f);
            EXPECT_EQ(Parte(s) != nullptr, kVentana[k].hayParte);
            EXPECT_EQ(Emite(s), kVentana[k].emite);
            // Before its window and while its part lives, the set is not finished.
            EXPECT_FALSE(s.IsTerminado());
            ++k;
        }
    }
    // It fades out after the window; then the set is finished, the emitter stays defined.
    int32_t ticks = 0;
    while (!s.IsTerminado() && ticks++ < 500) s.Actualiza();
    EXPECT_TRUE(s.IsTerminado());
    EXPECT_TRUE(s.GetEmisor(0)->definido);
    EXPECT_EQ(Parte(s)->CuentaVivas(), 0u);
}

TEST_F(EmisorEfectosTest, RafagaSeRehaceEnCadaVueltaDeLaAnimacion)
{
    Figura("[ .SEC ANDAR .CICLICA 1 ]");
    AnimadorAvanza a;
    ASSERT_EQ(a.ConfiguraPorNombre(0, "FIGURA.ANI", 10.0f, 40.0f, false), 0);
    ASSERT_EQ(a.PonAnimacionEnFrame(GetIndiceAnimacion("ANDAR"), -1.0f, 1), 0);
    EmisorEfectos s;
    UnEmisor(s, EFECTO_CHAPOTEO_NORMAL, 8, -1);
    s.SetAnimador(&a);
    PoligonoMapa suelo;
    std::vector<int32_t> aparece, desaparece;
    bool habia = false;
    for (int32_t t = 0; t < 60; ++t) {
        a.Actualiza(&suelo, 0, 1.0f, 2.0f, 3.0f, false);
        s.Actualiza();
        EXPECT_EQ(s.GetFrame(), int32_t(a.GetFrameActual()));
        const bool hay = Parte(s) != nullptr;
        if (hay && !habia) aparece.push_back(s.GetFrame());
        if (!hay && habia) desaparece.push_back(s.GetFrame());
        habia = hay;
    }
    // ANDAR has 21 frames: a splash at frame 8 of every cycle, the old one deleted at frame 4.
    EXPECT_EQ(aparece, (std::vector<int32_t>{8, 8, 8}));
    EXPECT_EQ(desaparece, (std::vector<int32_t>{4, 4}));
    a.Libera();
}

TEST_F(EmisorEfectosTest, ApagadoNoSeHaceHastaEncenderlo)
{
    EmisorEfectos s;
    UnEmisor(s, EFECTO_CHISPA_SMALL, 0, -1);
    s.ApagaEmisor(0);
    for (int32_t i = 0; i < 5; ++i) s.Actualiza();
    EXPECT_EQ(Parte(s), nullptr);
    EXPECT_TRUE(s.GetEmisor(0)->pausado);
    s.EnciendeEmisor(0);
    s.Actualiza();
    ASSERT_NE(Parte(s), nullptr);
    EXPECT_TRUE(Emite(s));
    s.DesactivaTodos();
    EXPECT_FALSE(Emite(s));
    s.Actualiza();
    EXPECT_FALSE(Emite(s));
    s.ActivaTodos();
    EXPECT_TRUE(Emite(s));
}

TEST_F(EmisorEfectosTest, SinVistaNoSeHaceYNadaHace)
{
    EmisorEfectos s;
    EXPECT_EQ(s.Crea(2, {}, 0, 2, 10.0f, 5.0f, false), 1);
    EXPECT_EQ(s.Crea(-1, {}, 0, 2, 10.0f, 5.0f, false), 1);
    EXPECT_EQ(s.Crea(0, {}, 0, 0, 10.0f, 5.0f, false), 1);
    EXPECT_FALSE(s.IsCreado());
    s.SetEmisor(0, 5, {}, {}, 0, -1);
    s.ActivaTodos();
    s.Actualiza();
    EXPECT_TRUE(s.IsTerminado());
    EXPECT_EQ(s.GetEmisor(0), nullptr);
    EXPECT_EQ(s.GetReferenciaOrden(), nullptr);
    EXPECT_FALSE(s.IsVisibleEsteFrame());
    EXPECT_TRUE(servicios.capas[0].objetos.empty());
}

TEST_F(EmisorEfectosTest, ObjetoEnLaVistaYCambioDeEscenario)
{
    EmisorEfectos s;
    ASSERT_EQ(s.Crea(0, {5.0f, 6.0f, 7.0f}, 1234u, 3, 10.0f, 5.0f, true), 0);
    GEObjetoGrafico* o = s.GetObjeto();
    ASSERT_TRUE(servicios.capas[0].Contiene(o));
    EXPECT_EQ(o->capa, 2);
    EXPECT_EQ(o->GetNumPartes(), 3u);
    EXPECT_EQ(o->angulo, 1234);
    EXPECT_FLOAT_EQ(o->posicionReferencia[1], 6.0f);
    ASSERT_NE(s.GetReferenciaOrden(), nullptr);
    EXPECT_EQ(s.GetReferenciaOrden()->GetTipo(), uint32_t(GEReferenciaOrden::TIPO_PUNTO));
    EXPECT_FLOAT_EQ(s.GetReferenciaOrden()->GetRadio(), 10.0f);
    EXPECT_TRUE(s.IsVisibleEsteFrame());  // drawn in frame 0, the running frame
    s.posicion = {8.0f, 9.0f, 10.0f};
    s.angulo = 99;
    s.Actualiza();
    EXPECT_FLOAT_EQ(o->posicionDibujo[0], 8.0f);
    EXPECT_EQ(o->angulo, 99);
    s.CambiaEscenario(1);
    EXPECT_EQ(s.GetEscenario(), 1);
    EXPECT_TRUE(servicios.capas[1].Contiene(o));
    s.CambiaEscenario(2);  // no view there: it stays
    EXPECT_EQ(s.GetEscenario(), 1);
    s.Libera();
    EXPECT_FALSE(servicios.capas[1].Contiene(o));
    EXPECT_FALSE(s.IsCreado());

    // Without a radius the object keeps no sorting reference.
    EmisorEfectos t;
    ASSERT_EQ(t.Crea(0, {}, 0, 1, 0.0f, 5.0f, false), 0);
    EXPECT_EQ(t.GetReferenciaOrden()->GetTipo(), uint32_t(GEReferenciaOrden::TIPO_NINGUNO));
    EXPECT_EQ(t.GetObjeto()->capa, 0);
}

}  // namespace
