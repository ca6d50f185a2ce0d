// The world's sound and noise forwarders: what reaches the physical sound manager from each, and
// the three calls that make a noise and its sound together.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "RuidosPrueba.h"

namespace {

using namespace prueba_ruidos;

uint32_t Cod(const char* c)
{
    char t[5] = {};
    std::memcpy(t, c, 4);
    return CodigoCuatro(t);
}

// One call the sound manager received, written as "operation code scenario group volume pan".
class SonidoGrabador : public CaraSonidoFisico {
public:
    uint32_t Reproduce(GestorSndFis* g, uint32_t c, int32_t e, float v, float p, int32_t gr) override
    {
        Anota(g, "Reproduce", c, e, gr, v, p);
        return 11;
    }
    uint32_t ReproduceEnPosicion(GestorSndFis* g, uint32_t c, const Vector3D& pos, int32_t e, float v, int32_t gr,
                                 const char* n) override
    {
        Anota(g, "EnPosicion", c, e, gr, v, 0, pos, n);
        return 12;
    }
    int32_t ReproduceRegistrado(GestorSndFis* g, uint32_t c, int32_t e, float v, float p, int32_t gr) override
    {
        Anota(g, "Registrado", c, e, gr, v, p);
        return 13;
    }
    int32_t ReproduceEnPunto(GestorSndFis* g, uint32_t c, const Vector3D& pos, int32_t e, float v, int32_t gr) override
    {
        Anota(g, "EnPunto", c, e, gr, v, 0, pos);
        return manejadorPunto;
    }
    int32_t ReproduceEnPuntos(GestorSndFis* g, uint32_t c, const Vector3D* pos, int32_t n, int32_t e, float v,
                              int32_t gr) override
    {
        Anota(g, "EnPuntos" + std::to_string(n), c, e, gr, v, 0, pos[n - 1]);
        return 15;
    }
    void Para(GestorSndFis* g, int32_t m) override { Anota(g, "Para", uint32_t(m)); }
    void SetVolumen(GestorSndFis* g, int32_t m, float v) override { Anota(g, "SetVolumen", uint32_t(m), 0, 0, v); }
    void SetFrecuencia(GestorSndFis* g, int32_t m, float f) override
    {
        Anota(g, "SetFrecuencia", uint32_t(m), 0, 0, f);
    }
    void SetPosicion(GestorSndFis* g, int32_t m, const Vector3D& p, int32_t e, float v) override
    {
        Anota(g, "SetPosicion", uint32_t(m), e, 0, v, 0, p);
    }
    void SetEscenarioVolumenPan(GestorSndFis* g, int32_t m, int32_t e, float v, float p) override
    {
        Anota(g, "SetEscenarioVolumenPan", uint32_t(m), e, 0, v, p);
    }
    bool IsRegistradoActivo(GestorSndFis* g, int32_t m) override
    {
        Anota(g, "IsActivo", uint32_t(m));
        return true;
    }
    void ParaSonidoStatic(uint32_t clave) override { Anota(gestor, "ParaStatic", clave); }
    int32_t PrecargaSonido(GestorSndFis* g, uint32_t c) override
    {
        Anota(g, "Precarga", c);
        return 0;
    }

    void Anota(GestorSndFis* g, const std::string& op, uint32_t c, int32_t e = 0, int32_t gr = 0, float v = 0,
               float p = 0, const Vector3D& pos = {}, const char* n = nullptr)
    {
        EXPECT_EQ(g, gestor);
        llamadas.push_back(op + " " + std::to_string(c) + " " + std::to_string(e) + " " + std::to_string(gr) + " " +
                           std::to_string(int(v * 100)) + " " + std::to_string(int(p * 100)) + " " +
                           std::to_string(int(pos.x)) + (n ? std::string(" ") + n : ""));
    }
    GestorSndFis* gestor = nullptr;
    std::vector<std::string> llamadas;
    int32_t manejadorPunto = 14;
};

struct BichoConPartes : Bicho {
    ~BichoConPartes() override { LiberaPartes(); }
};

struct Sonidos : MundoRuidos {
    Sonidos()
    {
        PonPropio(mundo.Gestores().GetGestorSndFis(), reinterpret_cast<GestorSndFis*>(&marcaSonido),
                  [](GestorSndFis*) {});
        grabador.gestor = mundo.Gestores().GetGestorSndFis().get();
        PonCaraSonidoFisico(&grabador);
    }
    ~Sonidos() override { PonCaraSonidoFisico(nullptr); }
    int marcaSonido = 0;
    SonidoGrabador grabador;
};

// Each forwarder passes its arguments on in the manager's order, with the scenario and group its
// name fixes, and answers what the manager answers.
TEST_F(Sonidos, EachForwarderReachesItsOperation)
{
    const Vector3D p{7, 0, 0};
    const Vector3D puntos[2] = {{1, 0, 0}, {9, 0, 0}};
    struct Caso {
        std::function<int64_t()> llamada;
        int64_t respuesta;
        const char* esperada;
    };
    const Caso casos[] = {
        {[&] { return ReproduceSonidoNombrado(5, p, 2, "Perro", 0.5f); }, 12, "EnPosicion 5 2 0 50 0 7 Perro"},
        {[&] { return ReproduceSonido(5, p, 2, 3, "Perro", 0.5f); }, 12, "EnPosicion 5 2 3 50 0 7 Perro"},
        {[&] { return ReproduceSonidoPosicional(5, p, 2, 0.5f); }, 14, "EnPunto 5 2 0 50 0 7"},
        {[&] { return ReproduceEnPuntoGrupo(5, p, 2, 3, 0.5f); }, 14, "EnPunto 5 2 3 50 0 7"},
        {[&] { return ReproduceEnPuntosGrupo(5, puntos, 2, 1, 3, 0.5f); }, 15, "EnPuntos2 5 1 3 50 0 9"},
        {[&] { return ReproduceEnPuntosSimple(5, puntos, 2, 1, 0.5f); }, 15, "EnPuntos2 5 1 0 50 0 9"},
        {[&] { return ReproduceSonidoDetalle(5, 2, 3, 0.5f, -1.0f); }, 13, "Registrado 5 2 3 50 -100 0"},
        {[&] { return ReproduceRegistradoEscenario(5, 2, 0.5f, 1.0f); }, 13, "Registrado 5 2 0 50 100 0"},
        {[&] { return ReproduceRegistradoSimple(5, 0.5f, 1.0f); }, 13, "Registrado 5 -1 0 50 100 0"},
        {[&] { return ReproduceRegistradoSinEscenario(5, 3, 0.5f, 1.0f); }, 13, "Registrado 5 -1 3 50 100 0"},
        {[&] { return ReproduceSonidoEscenario(5, 2, 3, 0.5f, 0.25f); }, 11, "Reproduce 5 2 3 50 25 0"},
        {[&] { return ReproduceSonidoEnObjeto(5, 3, 0.5f, 0.25f); }, 11, "Reproduce 5 -1 3 50 25 0"},
        {[&] { return ReproduceSonidoEnObjetoB(5, 2, 0.5f, 0.25f); }, 11, "Reproduce 5 2 0 50 25 0"},
        {[&] { return ReproduceSonidoSimple(5, 0.5f, 0.25f); }, 11, "Reproduce 5 -1 0 50 25 0"},
        {[&] { return ReproduceSonidoSinEscenario(5, 3, 0.5f, 0.25f); }, 11, "Reproduce 5 -1 3 50 25 0"},
        {[&] { return IsSonidoMundoActivo(9) ? 1 : 0; }, 1, "IsActivo 9 0 0 0 0 0"},
        {[&] { return PrecargaSonido(5); }, 0, "Precarga 5 0 0 0 0 0"},
        {[&] {
             ParaSonido(9);
             return 0;
         },
         0, "Para 9 0 0 0 0 0"},
        {[&] {
             ActualizaSonido(9, p, 2, 0.5f);
             return 0;
         },
         0, "SetPosicion 9 2 0 50 0 7"},
        {[&] {
             SetParametroSonido(9, 0.5f);
             return 0;
         },
         0, "SetVolumen 9 0 0 50 0 0"},
        {[&] {
             SetParametroSonidoB(9, 1.5f);
             return 0;
         },
         0, "SetFrecuencia 9 0 0 150 0 0"},
        {[&] {
             ParaSonidoEstatico(9);
             return 0;
         },
         0, "ParaStatic 9 0 0 0 0 0"},
        {[&] {
             SetEscenarioVolumenPanSonido(9, 2, 0.5f, 1.0f);
             return 0;
         },
         0, "SetEscenarioVolumenPan 9 2 0 50 100 0"},
        {[&] {
             SetEscenarioVolumenPanSonidoB(9, 2, 0.5f, 1.0f);
             return 0;
         },
         0, "SetEscenarioVolumenPan 9 2 0 50 100 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperada);
        grabador.llamadas.clear();
        EXPECT_EQ(c.llamada(), c.respuesta);
        EXPECT_EQ(grabador.llamadas, std::vector<std::string>{c.esperada});
    }
    // Without the manager's face, or without a manager, nothing is played.
    for (bool sinCara : {true, false}) {
        if (sinCara)
            PonCaraSonidoFisico(nullptr);
        else
            mundo.Gestores().GetGestorSndFis().reset();
        grabador.llamadas.clear();
        EXPECT_EQ(ReproduceSonidoSimple(5, 1, 0), 0u);
        EXPECT_EQ(ReproduceSonidoPosicional(5, p, 1, 1), 0);
        EXPECT_FALSE(IsSonidoMundoActivo(3));
        EXPECT_EQ(PrecargaSonido(5), 1);
        ParaSonido(3);
        if (!sinCara) ParaSonidoEstatico(3);  // straight to the static sounds, manager or not
        EXPECT_EQ(grabador.llamadas.size(), sinCara ? 0u : 1u);
        PonCaraSonidoFisico(&grabador);
    }
}

TEST_F(Sonidos, ANoiseAndItsSoundTogether)
{
    BichoConPartes perro;
    perro.SetNombre("Perro");
    // Made: the sound of the same code at its place, in the polygon's scenario, named after the bicho.
    EXPECT_TRUE(EmiteRuidoYSonido(Cod("PER2"), {1020, 10, 0}, Suelo(1), &perro, 0.8f));
    EXPECT_EQ(grabador.llamadas,
              std::vector<std::string>{"EnPosicion " + std::to_string(Cod("PER2")) + " 1 0 80 0 1020 Perro"});
    EXPECT_EQ(Gestor().pendientes.GetCuenta(), 1);
    // A code that is no noise plays nothing; outside every scene the scenario is -1.
    grabador.llamadas.clear();
    EXPECT_FALSE(EmiteRuidoYSonido(Cod("SCHZ"), {}, Suelo(1), &perro, 1));
    EXPECT_TRUE(grabador.llamadas.empty());
    EXPECT_TRUE(EmiteRuidoYSonido(Cod("MORS"), {}, nullptr, nullptr, 1));
    EXPECT_EQ(grabador.llamadas,
              std::vector<std::string>{"EnPosicion " + std::to_string(Cod("MORS")) + " -1 0 100 0 0"});
}

TEST_F(Sonidos, ALastingNoiseWithItsLoopedSound)
{
    Ruido* ruido = nullptr;
    int32_t manejador = -5;
    // Only noises that last until ended are kept by their source.
    EXPECT_FALSE(EmiteRuidoBichoYSonido(Cod("ALAR"), &ruido, &manejador, {}, Suelo(0), nullptr, 1));
    EXPECT_EQ(ruido, nullptr);
    EXPECT_EQ(manejador, -5);
    EXPECT_TRUE(grabador.llamadas.empty());
    ASSERT_TRUE(EmiteRuidoBichoYSonido(Cod("RATA"), &ruido, &manejador, {2010, 0, 0}, Suelo(2), nullptr, 0.5f));
    ASSERT_NE(ruido, nullptr);
    EXPECT_EQ(manejador, 14);
    EXPECT_EQ(grabador.llamadas, std::vector<std::string>{"EnPunto " + std::to_string(Cod("RATA")) + " 2 0 50 0 2010"});
    // A sound that does not start leaves the noise made.
    grabador.manejadorPunto = 0;
    Ruido* otro = nullptr;
    EXPECT_FALSE(EmiteRuidoBichoYSonido(Cod("BRUN"), &otro, &manejador, {}, Suelo(2), nullptr, 1));
    EXPECT_NE(otro, nullptr);
    EXPECT_EQ(manejador, 0);
    // Ending: the sound stops with the noise.
    grabador.llamadas.clear();
    EXPECT_TRUE(TerminaRuidoYSonido(ruido, 14));
    EXPECT_EQ(grabador.llamadas, std::vector<std::string>{"Para 14 0 0 0 0 0"});
    // Once finished, ending again answers false and the sound keeps playing.
    Gestor().Actualiza();
    ASSERT_TRUE(Gestor().terminados.Contiene(ruido));
    grabador.llamadas.clear();
    EXPECT_FALSE(TerminaRuidoYSonido(ruido, 14));
    EXPECT_FALSE(TerminaRuidoYSonido(nullptr, 14));
    EXPECT_FALSE(TerminaRuido(nullptr));
    EXPECT_TRUE(grabador.llamadas.empty());
}

TEST_F(Sonidos, NoiseForwardersReachTheWorldsManager)
{
    EXPECT_TRUE(EmiteRuido(Cod("ALAR"), {}, Suelo(0), nullptr));
    EXPECT_EQ(Gestor().pendientes.GetCuenta(), 3);
    EXPECT_TRUE(EmiteRuidoConTipo(4, 20, {}, Suelo(0), nullptr, 2));
    Ruido* r = CreaRuidoConTipo(4, 20, {}, Suelo(0), nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->duracion, -1);
    EXPECT_EQ(EmiteRuidoBicho(Cod("DISP"), {}, Suelo(0), nullptr), nullptr);
    EXPECT_TRUE(TerminaRuido(r));
    EXPECT_EQ(GetRadioRuido(Cod("TANK")), 1600.0f);
    EXPECT_EQ(GetRadioRuido(Cod("ZZZZ")), -1.0f);
    // Without the world's manager.
    mundo.Gestores().GetGestorRuidos().reset();
    EXPECT_FALSE(EmiteRuido(Cod("ALAR"), {}, Suelo(0), nullptr));
    EXPECT_FALSE(EmiteRuidoYSonido(Cod("ALAR"), {}, Suelo(0), nullptr, 1));
    EXPECT_EQ(CreaRuidoConTipo(4, 20, {}, Suelo(0), nullptr), nullptr);
    EXPECT_TRUE(grabador.llamadas.empty());
    PonPropio(mundo.Gestores().GetGestorRuidos(), new GestorRuidos);
}

// The developer run's listener hears each voice said, sound manager or not, and each noise a
// character made; a noise not made, or made by no character, is not heard.
std::vector<std::string> s_oidos;
void Oye(const Bicho* b, SonidoBicho tipo, uint32_t codigo)
{
    s_oidos.push_back(std::string(tipo == SonidoBicho::VOZ ? "voz " : "ruido ") + b->GetNombre() + " " +
                      std::to_string(codigo));
}

TEST_F(Sonidos, TheListenerHearsVoicesAndTheNoisesOfCharacters)
{
    BichoConPartes guardia;
    guardia.SetNombre("Guardia");
    s_oidos.clear();
    PonOyenteSonidosBicho(&Oye);
    EXPECT_EQ(ReproduceVoz(&guardia, Cod("AL02"), {7, 0, 0}, 2, "AL02", 0.8f), 12u);
    EXPECT_EQ(grabador.llamadas,
              std::vector<std::string>{"EnPosicion " + std::to_string(Cod("AL02")) + " 2 0 80 0 7 AL02"});
    EXPECT_TRUE(EmiteRuido(Cod("ALAR"), {}, Suelo(0), &guardia));
    EXPECT_FALSE(EmiteRuido(Cod("SCHZ"), {}, Suelo(0), &guardia)) << "no such noise";
    EXPECT_TRUE(EmiteRuido(Cod("ALAR"), {}, Suelo(0), nullptr));
    EXPECT_NE(EmiteRuidoBicho(Cod("RATA"), {}, Suelo(0), &guardia), nullptr);
    EXPECT_EQ(EmiteRuidoBicho(Cod("ALAR"), {}, Suelo(0), &guardia), nullptr) << "not a lasting noise";
    EXPECT_TRUE(EmiteRuidoYSonido(Cod("PER2"), {}, Suelo(0), &guardia, 1));
    PonCaraSonidoFisico(nullptr);
    EXPECT_EQ(ReproduceVoz(&guardia, Cod("AL09"), {}, 0, "AL09", 1), 0u);
    PonCaraSonidoFisico(&grabador);
    const std::vector<std::string> oidos{
        "voz Guardia " + std::to_string(Cod("AL02")), "ruido Guardia " + std::to_string(Cod("ALAR")),
        "ruido Guardia " + std::to_string(Cod("RATA")), "ruido Guardia " + std::to_string(Cod("PER2")),
        "voz Guardia " + std::to_string(Cod("AL09"))};
    EXPECT_EQ(s_oidos, oidos);
    // Without a listener nothing is told.
    PonOyenteSonidosBicho(nullptr);
    s_oidos.clear();
    ReproduceVoz(&guardia, Cod("AL02"), {}, 0, "AL02", 1);
    EmiteRuido(Cod("ALAR"), {}, Suelo(0), &guardia);
    EXPECT_TRUE(s_oidos.empty());
}

}  // namespace
