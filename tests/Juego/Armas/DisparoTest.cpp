// Shot objects: the sounds and noises of each kind of target, the damage each class delivers by
// the shooter's side, a miss going to the aim point, the hit tests of the collision volumes, the
// flight of a shell, and the saved form with the checks of a load.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/AngulosBinarios.h"
#include "Juego/Armas/Disparo.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ServiciosAcciones.h"
#include "Juego/Bichos/ServiciosVigilador.h"
#include "Juego/Armas/ServiciosArmasDisparos.h"
#include "Juego/Armas/ServiciosDisparadorArmas.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Mapa/DescImpacto.h"
#include "MundoExplosionesPrueba.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

// Records what the shots hand to the impacts, the shells' arrival and the bullets' graphics.
class DisparosEspia : public ServiciosDisparos {
public:
    DisparosEspia() { PonServiciosDisparos(this); }
    ~DisparosEspia() override { PonServiciosDisparos(nullptr); }
    bool CreaImpacto(Bicho*, bool ventana, int32_t codigo, bool desarmado, const PosicionRecordada& p, bool conValor,
                     int32_t valor) override
    {
        registro.push_back("impacto " + std::to_string(codigo) + (ventana ? " ventana" : "") +
                           (desarmado ? " desarmado" : "") + (conValor ? " valor " + std::to_string(valor) : "") +
                           " x " + std::to_string(int(p.posicion.x)));
        return true;
    }
    std::vector<std::string> registro;
};

class DisparoTest : public PruebaExplosiones {
protected:
    void SetUp() override
    {
        PonEscena(0.0f);
        tirador = NuevoBicho(20.0f, 50.0f);
        tirador->SetNombre("TIRADOR");
        blanco = NuevoBicho(250.0f, 50.0f);
        blanco->SetNombre("BLANCO");
    }
    std::unique_ptr<Disparo> Crea(const char* clase, int32_t bando)
    {
        tirador->SetBandoActual(bando);
        std::unique_ptr<Disparo> d(CreaDisparoPorClase(clase));
        EXPECT_TRUE(d) << clase;
        if (d) EXPECT_EQ(d->Inicia(tirador), 0);
        efectos.registro.clear();
        return d;
    }
    Bicho* tirador = nullptr;
    Bicho* blanco = nullptr;
    DisparosEspia disparos;
};

TEST_F(DisparoTest, SoundsAndNoisesByTarget)
{
    const Vector3D lejos{200.0f, 50.0f, 0.0f};
    struct Caso {
        const char* nombre;
        void (*dispara)(Disparo&, const Vector3D&);
        std::vector<std::string> efectos;
        std::vector<std::string> impactos;
    };
    const Caso casos[] = {
        {"at a position",
         [](Disparo& d, const Vector3D& p) { d.DisparaAPosicion(p); },
         {"sonido PIS2 0 TIRADOR 0.75", "ruido DISP fuente", "ruido PING fuente"},
         {"impacto 1 valor 51 x 200"}},
        {"blank at a position",
         [](Disparo& d, const Vector3D& p) { d.DisparaAPosicionSinImpacto(p); },
         {"sonido PIS2 0 TIRADOR 0.75", "ruido FOGU fuente", "ruido FOGU fuente"},
         {}},
        {"into the air",
         [](Disparo& d, const Vector3D&) { d.DisparaAlAire(); },
         {"sonido PIS2 0 TIRADOR 0.75", "ruido FOGU fuente"},
         {}},
        {"at a point",
         [](Disparo& d, const Vector3D& p) {
             d.DisparaAPunto({p, nullptr});
         },
         {"sonido PIS2 0 TIRADOR 0.75", "ruido DISP fuente", "ruido PING fuente"},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto d = Crea("DisparoPistola", BANDO_ALEMAN);
        disparos.registro.clear();
        c.dispara(*d, lejos);
        EXPECT_EQ(efectos.registro, c.efectos);
        EXPECT_EQ(disparos.registro, c.impactos);
    }
}

// Fired from a window, the shot sounds at the shooter (named) and again at his dummy beyond the
// window (unnamed), and his noise is heard at both places; a shot at a dummy is heard at the spot
// it was aimed at and again where the dummy stands.
TEST_F(DisparoTest, AWindowShotIsHeardOnBothSidesAndADummysHitTwice)
{
    // The world counts its one scene, so that the dummy's floor is known to lie in it.
    mundo->SetNumEscenariosMundo(1);
    Dummy suyo;
    suyo.dueno = tirador;
    suyo.posicion = {30.0f, 60.0f, 0.0f};
    suyo.sector = Suelo(30.0f, 60.0f);
    tirador->SetDummy(&suyo);
    Dummy otro;
    otro.dueno = blanco;
    otro.posicion = {240.0f, 40.0f, 0.0f};
    otro.sector = Suelo(240.0f, 40.0f);
    const Vector3D lejos{200.0f, 50.0f, 0.0f};
    const std::vector<std::string> dobleDisparo = {"sonido PIS2 0 TIRADOR 0.75", "sonido PIS2 0 (null) 0.75",
                                                   "ruido DISP fuente", "ruido DISP fuente", "ruido PING fuente"};
    struct Caso {
        const char* nombre;
        std::function<void(Disparo&)> dispara;
        std::vector<std::string> efectos;
        std::vector<std::string> impactos;
        int32_t golpes;
    };
    const Caso casos[] = {
        {"at a position from a window",
         [&](Disparo& d) { d.DisparaAPosicionDesdeVentana(lejos, 0); },
         dobleDisparo,
         {"impacto 1 ventana valor 51 x 200"},
         0},
        {"blank from a window",
         [&](Disparo& d) { d.DisparaAPosicionSinImpactoDesdeVentana(lejos, 0); },
         {"sonido PIS2 0 TIRADOR 0.75", "sonido PIS2 0 (null) 0.75", "ruido FOGU fuente", "ruido FOGU fuente",
          "ruido FOGU fuente"},
         {},
         0},
        {"at a creature from a window",
         [&](Disparo& d) { d.DisparaABichoDesdeVentana(blanco, nullptr); },
         dobleDisparo,
         {},
         1},
        {"at a dummy",
         [&](Disparo& d) { d.DisparaADummy(&otro, nullptr); },
         {"sonido PIS2 0 TIRADOR 0.75", "ruido DISP fuente", "ruido PING fuente", "ruido PING fuente"},
         {},
         1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto d = Crea("DisparoPistola", BANDO_ALEMAN);
        disparos.registro.clear();
        Compor(blanco).codigos.clear();
        c.dispara(*d);
        EXPECT_EQ(efectos.registro, c.efectos);
        EXPECT_EQ(disparos.registro, c.impactos);
        EXPECT_EQ(int32_t(Compor(blanco).codigos.size()), c.golpes);
    }
    tirador->SetDummy(nullptr);
}

TEST_F(DisparoTest, DamageAndSoundByClassAndSide)
{
    const int32_t plantilla1 = GetPlantillaImpacto(1).dano;
    struct Caso {
        const char* clase;
        int32_t bando;
        int32_t codigo;
        int32_t dano;
        const char* sonido;  // null: silent
    };
    const Caso casos[] = {
        {"DisparoPistola", BANDO_ALEMAN, 1, 51, "PIS2"},
        {"DisparoPistola", BANDO_ALIADO, 1, plantilla1, "PIST"},
        {"DisparoPistola", BANDO_NEUTRAL, 1, plantilla1, ""},
        {"DisparoFusil", BANDO_ALEMAN, 5, GetPlantillaImpacto(5).dano, "DRFL"},
        {"DisparoRifleFranco", BANDO_ALEMAN, 4, GetPlantillaImpacto(4).dano, "RS2E"},
        {"DisparoRifleFranco", BANDO_ALIADO, 4, GetPlantillaImpacto(4).dano, "DRFL"},
        {"DisparoArpon", BANDO_ALEMAN, 0, GetPlantillaImpacto(0).dano, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.clase) + " side " + std::to_string(c.bando));
        auto d = Crea(c.clase, c.bando);
        Compor(blanco).codigos.clear();
        d->DisparaABicho(blanco, nullptr);
        ASSERT_EQ(Compor(blanco).codigos, std::vector<int32_t>{EVENTO_IMPACTO});
        EXPECT_EQ(Compor(blanco).descriptor.codigo, c.codigo);
        EXPECT_EQ(Compor(blanco).descriptor.dano, c.dano);
        EXPECT_EQ(Compor(blanco).impacto.fuente, tirador);
        EXPECT_FLOAT_EQ(Compor(blanco).impacto.x, 20.0f);
        std::vector<std::string> esperado;
        if (c.sonido != nullptr) {
            if (*c.sonido != '\0') esperado.push_back(std::string("sonido ") + c.sonido + " 0 TIRADOR 0.75");
            esperado.insert(esperado.end(), {"ruido DISP fuente", "ruido PING fuente"});
        }
        EXPECT_EQ(efectos.registro, esperado);
    }
}

TEST_F(DisparoTest, MissGoesToTheAimPoint)
{
    const Vector3D fuera{250.0f, 70.0f, 0.0f};  // 20 units off a cylinder of radius 10
    const Vector3D dentro{250.0f, 55.0f, 0.0f};
    for (const char* clase : {"DisparoFusil", "DisparoRifleFranco"}) {
        SCOPED_TRACE(clase);
        auto d = Crea(clase, BANDO_ALEMAN);
        Compor(blanco).codigos.clear();
        disparos.registro.clear();
        d->DisparaABicho(blanco, &fuera);
        EXPECT_TRUE(Compor(blanco).codigos.empty());
        auto* directo = static_cast<DisparoDirecto*>(d.get());
        EXPECT_EQ(directo->GetObjetivo().tipo, OBJETIVO_DISPARO_PUNTO);
        EXPECT_FLOAT_EQ(directo->GetObjetivo().posicion.y, 70.0f);
        EXPECT_EQ(efectos.registro.size(), 3u);  // the sound and both noises still happen
        EXPECT_TRUE(disparos.registro.empty());  // no impact: a missed bullet (a rifle's shows its burst)
        d->DisparaABicho(blanco, &dentro);
        EXPECT_EQ(Compor(blanco).codigos, std::vector<int32_t>{EVENTO_IMPACTO});
    }
}

TEST(ImpactaEnVolumen, CylinderPolygonAndNone)
{
    Cilindro cilindro;
    cilindro.SetCilindro(50.0f, 10.0f);
    const Punto2D cuadrado[] = {{-5, -5}, {-5, 5}, {5, 5}, {5, -5}};
    VolumenColision poligono;
    poligono.SetPoligono(50.0f, 4, cuadrado);
    VolumenColision ninguno;
    const Vector3D en{100.0f, 100.0f, 0.0f};
    struct Caso {
        VolumenColision* volumen;
        uint32_t angulo;
        Vector3D punto;
        bool dentro;
    };
    const Caso casos[] = {
        {&cilindro, 0, {110.0f, 100.0f, 0.0f}, true},  // exactly on the radius
        {&cilindro, 0, {110.5f, 100.0f, 0.0f}, false},
        {&cilindro, 0, {100.0f, 100.0f, 10.5f}, false},  // the distance is taken in 3D
        {&poligono, 0, {104.0f, 100.0f, 0.0f}, true},
        {&poligono, 0, {106.0f, 106.0f, 0.0f}, false},
        {&poligono, ANGULO_45, {106.0f, 100.0f, 0.0f}, true},  // turned by an eighth, a corner reaches 7
        {&ninguno, 0, en, false},
        {nullptr, 0, en, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.punto.x << " " << c.punto.y << " " << c.punto.z);
        EXPECT_EQ(ImpactaEnVolumen(c.volumen, en, c.angulo, c.punto), c.dentro);
    }
}

TEST_F(DisparoTest, ShellFlightAndArrival)
{
    // The target 300 units away.
    blanco->PonPosicion({320.0f, 50.0f, 0.0f});
    struct Caso {
        const char* clase;
        uint32_t vuelo;
        std::vector<std::string> llegada;
    };
    const Caso casos[] = {
        {"DisparoBazooka", 10, {"sonido DTNK 0 (null) 0.75"}},
        {"DisparoGranadaGranadero", 30, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clase);
        auto d = Crea(c.clase, BANDO_ALEMAN);
        disparos.registro.clear();
        d->DisparaAPosicion({100.0f, 50.0f, 0.0f});
        d->DisparaAlAire();
        auto* p = static_cast<DisparoProyectil*>(d.get());
        EXPECT_FALSE(p->IsEnVuelo());
        d->DisparaABicho(blanco, nullptr);
        ASSERT_TRUE(p->IsEnVuelo());
        EXPECT_EQ(p->GetTicksVuelo(), c.vuelo);
        for (uint32_t i = 0; i < c.vuelo; ++i) d->Actualiza();
        EXPECT_TRUE(p->IsEnVuelo());
        EXPECT_TRUE(disparos.registro.empty());
        EXPECT_TRUE(efectos.registro.empty());
        // The blast is the bazooka action against the creature, which makes its explosion.
        // The action is checked before it runs (option 1): the line to the creature is clear here.
        struct LineaLibre : ServiciosVigilador {
            bool IsLineaLibre(const Vector3D&, PoligonoMapa*, const Vector3D&, Bicho*, Bicho*) override { return true; }
        } vigilador;
        struct AccionesEspia : ServiciosAcciones {
            std::vector<std::string> registro;
            void CreaExplosion(const Vector3D& centro, PoligonoMapa*, int32_t tipo, Bicho* autor) override
            {
                registro.push_back("explosion " + std::to_string(tipo) + " " + autor->GetNombre() + " x " +
                                   std::to_string(int(centro.x)));
            }
        } acciones;
        PonServiciosAcciones(&acciones);
        PonServiciosVigilador(&vigilador);
        d->Actualiza();
        PonServiciosVigilador(nullptr);
        PonServiciosAcciones(nullptr);
        EXPECT_FALSE(p->IsEnVuelo());
        ASSERT_EQ(acciones.registro.size(), 1u);
        EXPECT_EQ(acciones.registro[0].rfind("explosion ", 0), 0u);
        EXPECT_NE(acciones.registro[0].find(" TIRADOR x 320"), std::string::npos) << acciones.registro[0];
        EXPECT_EQ(efectos.registro, c.llegada);
    }
}

TEST_F(DisparoTest, SavedFormAndBadBlocks)
{
    ServiciosArmasDisparos servicios;
    for (const char* clase : {"DisparoPistola", "DisparoBazooka"}) {
        SCOPED_TRACE(clase);
        auto d = Crea(clase, BANDO_ALEMAN);
        d->DisparaABicho(blanco, nullptr);
        FlujoEscrituraMemoria escritura(256, 256);
        ASSERT_EQ(servicios.SerializaDisparo(d.get(), GRABA, &escritura), 0);
        uint32_t longitud = 0;
        const uint8_t* datos = escritura.GetDatos(longitud);
        const std::vector<uint8_t> bloque(datos, datos + longitud);

        std::unique_ptr<Disparo> leido(CreaDisparoPorClase(clase));
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(bloque.data(), uint32_t(bloque.size()));
        ASSERT_EQ(servicios.SerializaDisparo(leido.get(), CARGA, &lectura), 0);
        // The creatures are saved by name; this world's lists hold none, so they read back as none.
        EXPECT_TRUE(leido->IsConfigurado());
        if (auto* p = dynamic_cast<DisparoProyectil*>(leido.get())) {
            EXPECT_TRUE(p->IsEnVuelo());
            EXPECT_EQ(p->GetTicksVuelo(), static_cast<DisparoProyectil*>(d.get())->GetTicksVuelo());
        } else {
            auto* a = static_cast<DisparoDirecto*>(leido.get());
            EXPECT_EQ(a->GetObjetivo().tipo, OBJETIVO_DISPARO_BICHO);
            EXPECT_FLOAT_EQ(a->GetObjetivo().posicion.x, 250.0f);
            EXPECT_EQ(a->GetOrigen().escena, 0);
            EXPECT_EQ(a->GetSonidos().impacto, EmpaquetaCodigo("PING"));
        }
        // Every shortened block fails and leaves the object unconfigured.
        for (size_t n = 0; n < bloque.size(); ++n) {
            std::unique_ptr<Disparo> corto(CreaDisparoPorClase(clase));
            FlujoLecturaMemoria l;
            l.SetDatos(bloque.data(), uint32_t(n));
            EXPECT_NE(servicios.SerializaDisparo(corto.get(), CARGA, &l), 0) << n;
            EXPECT_FALSE(corto->IsConfigurado()) << n;
        }
    }
    // An unconfigured object saves its one byte.
    DisparoFusil vacio;
    FlujoEscrituraMemoria escritura(16, 16);
    ASSERT_EQ(vacio.Serializa(GRABA, &escritura), 0);
    uint32_t longitud = 0;
    escritura.GetDatos(longitud);
    EXPECT_EQ(longitud, 1u);
}

TEST(CreaDisparoPorClase, TheSlotsClasses)
{
    for (int32_t tipo = 1; tipo < NUM_TIPOS_ARMA; ++tipo) {
        const char* clase = GetClaseDisparo(tipo);
        if (clase == nullptr) continue;
        std::unique_ptr<Disparo> d(CreaDisparoPorClase(clase));
        EXPECT_NE(d, nullptr) << tipo << " " << clase;
    }
    EXPECT_EQ(CreaDisparoPorClase(nullptr), nullptr);
    EXPECT_EQ(CreaDisparoPorClase("Nada"), nullptr);
}

}  // namespace
