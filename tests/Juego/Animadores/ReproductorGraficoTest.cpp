// The highlight player: the outline part and its hook put in place, the four modes stepped over
// driven ticks, winding down when asked to stop, and a running highlight saved and made again.
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GEParteSilueta.h"
#include "Juego/Animadores/ReproductorGrafico.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr int32_t kRanuraModelo = 1, kRanuraEfecto = 6;

class FormaPrueba : public GEFormaContorno {
public:
    void ListaContorno(const GETransformacion&, std::vector<PuntoContorno>& puntos) const override { puntos.clear(); }
    void GetPosicion(float posicion[3]) const override { posicion[0] = posicion[1] = posicion[2] = 0.0f; }
};

// The part that draws the thing: only its hook word matters here.
class ParteDibujo : public GEParteGrafica {
public:
    void CalculaVista(int32_t, const ContextoVista&, const float[3], int32_t, const EscalaVista&, int32_t) override {}
    void Pinta(GELienzo&, int32_t, const ContextoVista&, const OrigenVista&, GEMascaraOclusion*) override {}
};

class ReproductorGraficoPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(objeto.Inicializa(), 0);
        ASSERT_EQ(objeto.SetNumPartes(8), 0);
        objeto.SetParte(new ParteDibujo, kRanuraModelo);
        Prepara(reproductor);
    }
    void Prepara(ReproductorGrafico& r)
    {
        r.Inicializa();
        r.SetObjeto(&objeto, kRanuraModelo, kRanuraEfecto);
        r.SetColor(255, 0, 0);
    }
    GEParteSilueta* Silueta() { return dynamic_cast<GEParteSilueta*>(objeto.GetParte(kRanuraEfecto)); }
    // The brightness (or the sweep row) the outline shows after each tick, until the mode ends.
    std::vector<int32_t> Pasos(int32_t maximo)
    {
        std::vector<int32_t> valores;
        for (int32_t i = 0; i < maximo; ++i) {
            GEParteSilueta* s = Silueta();
            const bool sigue = reproductor.Actualiza();
            if (!sigue) break;
            valores.push_back(s->modo == GEParteSilueta::MODO_BARRIDO ? s->inicio : s->nivel);
        }
        return valores;
    }

    GEObjetoGrafico objeto;
    ReproductorGrafico reproductor;
};

}  // namespace

TEST_F(ReproductorGraficoPrueba, PulseIsATriangleWaveAndWindsDown)
{
    reproductor.Reproduce(ReproductorGrafico::MODO_PULSO, 1);
    GEParteSilueta* s = Silueta();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->modo, GEParteSilueta::MODO_NIVEL);
    EXPECT_EQ(s->conMascara, 1);
    EXPECT_EQ(s->color, 0xF800);
    ASSERT_NE(reproductor.GetEnlace(), nullptr);
    EXPECT_EQ(objeto.GetParte(kRanuraModelo)->gancho, reproductor.GetEnlace());
    EXPECT_EQ(reproductor.GetEnlace()->silueta, s);
    EXPECT_EQ(reproductor.GetEnlace()->modo, GEGanchoSilueta::MODO_IMAGEN);

    EXPECT_EQ(Pasos(12), (std::vector<int32_t>{4, 8, 12, 16, 20, 24, 28, 31, 27, 23, 19, 15}));
    // The running mode asked again changes nothing.
    reproductor.Reproduce(ReproductorGrafico::MODO_PULSO, 0);
    EXPECT_EQ(reproductor.GetIntensidad(), -15);
    EXPECT_EQ(Pasos(3), (std::vector<int32_t>{11, 7, 3}));
    EXPECT_EQ(Pasos(2), (std::vector<int32_t>{1, 5}));
    ASSERT_EQ(Pasos(4), (std::vector<int32_t>{9, 13, 17, 21}));
    // Asked to stop at intensity 20, it takes four ticks to end.
    ReproductorGrafico r;
    Prepara(r);
    r.Reproduce(ReproductorGrafico::MODO_PULSO, 0);
    for (int i = 0; i < 5; ++i) r.Actualiza();
    ASSERT_EQ(r.GetIntensidad(), 20);
    r.Reproduce(ReproductorGrafico::MODO_PARADO, 0);
    std::vector<int32_t> bajada;
    while (r.Actualiza()) bajada.push_back(r.GetIntensidad());
    EXPECT_EQ(bajada, (std::vector<int32_t>{16, 12, 8}));
    EXPECT_EQ(r.GetIntensidad(), 4) << "the fourth tick ends it";
    EXPECT_EQ(r.GetModo(), ReproductorGrafico::MODO_PARADO);
    EXPECT_EQ(objeto.GetParte(kRanuraEfecto), nullptr);
    EXPECT_EQ(objeto.GetParte(kRanuraModelo)->gancho, nullptr);
    EXPECT_EQ(r.GetEnlace(), nullptr);
}

TEST_F(ReproductorGraficoPrueba, FadeSteadyAndSweep)
{
    reproductor.Reproduce(ReproductorGrafico::MODO_FUNDIDO, 0);
    EXPECT_EQ(Pasos(9), (std::vector<int32_t>{4, 8, 12, 16, 20, 24, 28, 31, 31}));
    reproductor.Reproduce(ReproductorGrafico::MODO_PARADO, 0);
    EXPECT_EQ(Pasos(20), (std::vector<int32_t>{27, 23, 19, 15, 11, 7, 3}));
    EXPECT_EQ(objeto.GetParte(kRanuraEfecto), nullptr);

    reproductor.Reproduce(ReproductorGrafico::MODO_FIJO, 0);
    EXPECT_EQ(Pasos(3), (std::vector<int32_t>{31, 31, 31}));
    reproductor.Reproduce(ReproductorGrafico::MODO_PARADO, 0);
    EXPECT_FALSE(reproductor.Actualiza()) << "a steady highlight ends at once";

    // A sweep runs up the outline (128 rows before any outline was built) once, stopping or not.
    reproductor.Reproduce(ReproductorGrafico::MODO_BARRIDO, 0);
    ASSERT_EQ(Silueta()->modo, GEParteSilueta::MODO_BARRIDO);
    const std::vector<int32_t> filas = Pasos(100);
    ASSERT_EQ(filas.size(), 32u);
    EXPECT_EQ(filas.front(), 4);
    EXPECT_EQ(filas.back(), 128);
    EXPECT_EQ(reproductor.GetModo(), ReproductorGrafico::MODO_PARADO);
}

TEST_F(ReproductorGraficoPrueba, CreatureShapeAndLostParts)
{
    FormaPrueba forma;
    reproductor.InicializaConBicho(&forma);
    reproductor.SetObjeto(&objeto, kRanuraModelo, kRanuraEfecto);
    reproductor.Reproduce(ReproductorGrafico::MODO_FIJO, 0);
    ASSERT_NE(reproductor.GetEnlace(), nullptr);
    EXPECT_EQ(reproductor.GetEnlace()->modo, GEGanchoSilueta::MODO_FORMA);
    EXPECT_EQ(reproductor.GetEnlace()->forma, &forma);

    // Someone else empties the outline's slot: the player goes idle and unlinks its hook.
    objeto.SetParte(nullptr, kRanuraEfecto);
    EXPECT_FALSE(reproductor.Actualiza());
    EXPECT_EQ(reproductor.GetModo(), ReproductorGrafico::MODO_PARADO);
    EXPECT_EQ(objeto.GetParte(kRanuraModelo)->gancho, nullptr);

    // Slots the object does not have make nothing.
    ReproductorGrafico fuera;
    fuera.Inicializa();
    fuera.SetObjeto(&objeto, kRanuraModelo, 20);
    fuera.Reproduce(ReproductorGrafico::MODO_PULSO, 0);
    EXPECT_EQ(fuera.GetEnlace(), nullptr);
    EXPECT_FALSE(fuera.Actualiza());
}

TEST_F(ReproductorGraficoPrueba, SavedAndMadeAgain)
{
    reproductor.Reproduce(ReproductorGrafico::MODO_FUNDIDO, 1);
    Pasos(3);
    FlujoEscrituraMemoria f(64, 64);
    ASSERT_EQ(reproductor.Serializa(GRABA, &f), 0);
    uint32_t n = 0;
    const uint8_t* d = f.GetDatos(n);
    const std::vector<uint8_t> bytes(d, d + n);
    ASSERT_EQ(bytes.size(), 1u + 36u);
    reproductor.Libera();
    EXPECT_EQ(objeto.GetParte(kRanuraEfecto), nullptr);

    ReproductorGrafico leido;
    leido.SetObjeto(&objeto, 0, 0);
    FlujoLecturaMemoria entrada;
    entrada.SetDatos(bytes.data(), uint32_t(bytes.size()));
    ASSERT_EQ(leido.Serializa(CARGA, &entrada), 0);
    EXPECT_EQ(leido.GetModo(), ReproductorGrafico::MODO_FUNDIDO);
    EXPECT_EQ(leido.GetIntensidad(), 12);
    ASSERT_NE(Silueta(), nullptr);
    EXPECT_EQ(Silueta()->nivel, 12);
    EXPECT_EQ(Silueta()->conMascara, 1);
    EXPECT_EQ(objeto.GetParte(kRanuraModelo)->gancho, leido.GetEnlace());
    EXPECT_TRUE(leido.Actualiza());
    EXPECT_EQ(leido.GetIntensidad(), 16);

    for (uint32_t corte = 1; corte < bytes.size(); ++corte) {
        ReproductorGrafico r;
        FlujoLecturaMemoria e;
        e.SetDatos(bytes.data(), corte);
        EXPECT_EQ(r.Serializa(CARGA, &e), 1) << corte;
    }
}

// A save whose effect slot is the model's, or holds another part, fails and frees no part; an
// empty slot of the loader's object takes the outline.
TEST_F(ReproductorGraficoPrueba, SavedSlotsThatWouldReplaceAPartFail)
{
    reproductor.Reproduce(ReproductorGrafico::MODO_FIJO, 1);
    FlujoEscrituraMemoria f(64, 64);
    ASSERT_EQ(reproductor.Serializa(GRABA, &f), 0);
    uint32_t n = 0;
    const uint8_t* d = f.GetDatos(n);
    const std::vector<uint8_t> bytes(d, d + n);
    reproductor.Libera();
    GEParteGrafica* modelo = objeto.GetParte(kRanuraModelo);
    auto* otra = new ParteDibujo;
    objeto.SetParte(otra, 3);

    struct Caso {
        int32_t modelo, efecto;
        bool carga;
    };
    for (const Caso& caso : {Caso{kRanuraModelo, kRanuraModelo, false}, Caso{0, kRanuraModelo, false},
                             Caso{kRanuraModelo, 3, false}, Caso{kRanuraModelo, 7, true}}) {
        std::vector<uint8_t> copia = bytes;
        std::memcpy(&copia[copia.size() - 8], &caso.modelo, 4);
        std::memcpy(&copia[copia.size() - 4], &caso.efecto, 4);
        ReproductorGrafico leido;
        leido.SetObjeto(&objeto, kRanuraModelo, kRanuraEfecto);
        FlujoLecturaMemoria entrada;
        entrada.SetDatos(copia.data(), uint32_t(copia.size()));
        EXPECT_EQ(leido.Serializa(CARGA, &entrada) == 0, caso.carga) << caso.modelo << " " << caso.efecto;
        EXPECT_EQ(objeto.GetParte(kRanuraModelo), modelo);
        EXPECT_EQ(objeto.GetParte(3), otra);
        EXPECT_EQ(dynamic_cast<GEParteSilueta*>(objeto.GetParte(7)) != nullptr, caso.carga);
    }
}
