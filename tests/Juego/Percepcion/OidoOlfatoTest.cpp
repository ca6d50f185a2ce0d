// Hearing and smell over a small world of two scenes: which noises reach an ear (its own, across
// scenes, heard anywhere, through a window, from a vehicle), the gate of the per-scene noise map,
// switching on and off, the developer and screen switches, the smell's reach, both senses'
// save records with their malformed forms, and the trails that the smell finds while they last.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Armas/EfectoRastro.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "Juego/Percepcion/Oido.h"
#include "Juego/Percepcion/OidoOlfatoJuego.h"
#include "Juego/Percepcion/Olfato.h"
#include "Juego/Percepcion/SentidosMundo.h"
#include "Juego/Registros/Registros.h"
#include "Juego/Script/ListaRastros.h"
#include "Juego/Script/MapasEscenario.h"
#include "comun/GrabaEnMemoria.h"
#include "data/GrabaCarga.h"

namespace {

// The application's answer: whether the mission screen is interrupted.
class AplicacionSentidos : public ServiciosAplicacionBicho {
public:
    bool IsPantallaMisionInterrumpida() override { return interrumpida; }
    bool interrumpida = false;
};

// Two scenes of one polygon each (scene 0: suelo0, scene 1: suelo1), the noises in list order,
// the gate rebuilt from them as the world's tick does, and the scent sources.
class MundoSentidos : public CaraMundoSentidos {
public:
    MundoSentidos()
    {
        lluvia.Dimensiona(2);
        PonCaraMundoSentidos(this);
        PonServiciosAplicacionBicho(&aplicacion);
    }
    ~MundoSentidos() override
    {
        PonServiciosAplicacionBicho(nullptr);
        PonCaraMundoSentidos(anterior);
    }
    CaraMundoSentidos* anterior = &GetCaraMundoSentidos();
    AplicacionSentidos aplicacion;

    bool IsInvisibles() override { return invisibles; }
    bool HayRuidosParaOido(Bicho* b, Bicho*& oreja) override { return lluvia.Llueve(b, &oreja); }
    void RecorreRuidos(VisitaRuido visita, void* datos) override
    {
        for (Ruido* r : ruidos) visita(datos, r, DatosRuido{r->radioCuadrado, r->posicion, r->poligono, r->bicho});
    }
    int32_t GetIndiceRuido(const Ruido* r)
    {
        for (size_t i = 0; i < ruidos.size(); ++i)
            if (ruidos[i] == r) return int32_t(i);
        return -1;
    }
    Ruido* GetRuidoPorIndice(int32_t i) { return i >= 0 && size_t(i) < ruidos.size() ? ruidos[size_t(i)] : nullptr; }
    int32_t GetEscenarioDePoligono(const PoligonoMapa* p) override { return p == &suelo0 ? 0 : p == &suelo1 ? 1 : -1; }
    ListaOlores* GetOlores() override { return &olores; }
    void OlvidaOlor(const FuenteOlor* f) override
    {
        for (Olfato* o : olfatos) o->Olvida(f);
    }

    // A noise of squared radius r2 at the point of a scene's polygon, made by `fuente`.
    Ruido* Emite(float r2, Vector3D p, PoligonoMapa* poligono, Bicho* fuente = nullptr)
    {
        auto r = std::make_unique<Ruido>();
        r->radioCuadrado = r2;
        r->posicion = p;
        r->poligono = poligono;
        r->bicho = fuente;
        ruidos.push_back(r.get());
        propios.push_back(std::move(r));
        return ruidos.back();
    }
    // The world's noise-map step over the noises now active.
    void MarcaRuidos()
    {
        std::vector<MarcaRuidoEscenario> marcas;
        for (Ruido* r : ruidos) marcas.push_back({GetEscenarioDePoligono(r->poligono), r->IsAlcanceTotal()});
        lluvia.Actualiza(marcas.data(), int32_t(marcas.size()));
    }

    PoligonoMapa suelo0, suelo1;
    LluviaEscenarios lluvia;
    ListaOlores olores;
    std::vector<Olfato*> olfatos;  // the smells told when a source is freed
    std::vector<Ruido*> ruidos;
    std::vector<std::unique_ptr<Ruido>> propios;
    bool invisibles = false;
};

// The save hook: bichos by name, noises by their place in the world's list.
class NombresSentidos : public MundoGrabaCargaBichos {
public:
    NombresSentidos(std::vector<Bicho*> bichos, MundoSentidos& m)
        : MundoGrabaCargaBichos(std::move(bichos), nullptr), mundo(m)
    {}
    int32_t GetIndiceRuido(const Ruido* r) override { return mundo.GetIndiceRuido(r); }
    Ruido* GetRuidoPorIndice(int32_t i) override { return mundo.GetRuidoPorIndice(i); }
    MundoSentidos& mundo;
};

// A window whose look-out point the bicho using it hears from.
class ColocacionVentana : public ServiciosColocacion {
public:
    ColocacionVentana() : anterior(&GetServiciosColocacion()) { PonServiciosColocacion(this); }
    ~ColocacionVentana() override { PonServiciosColocacion(anterior); }
    ServiciosColocacion* anterior;
    const DatosVentana* GetDatosVentana(const Bicho* v) override { return v == ventana ? &datos : nullptr; }
    Bicho* ventana = nullptr;
    DatosVentana datos;
};

class OidoOlfato : public ::testing::Test {
protected:
    // A bicho named as given, standing on the polygon of a scene at a point, with hearing and
    // smell bound and on.
    Bicho* Nuevo(const char* nombre, int32_t escena, Vector3D p)
    {
        auto b = std::make_unique<Bicho>();
        b->SetNombre(nombre);
        Pon(*b, escena, p);
        auto* oido = new Oido;
        sentidos.VinculaOido(oido, b.get());
        sentidos.ActivaOido(oido, true);
        b->SetOido(oido);
        auto* olfato = new Olfato;
        sentidos.VinculaOlfato(olfato, b.get(), 50.0f);
        sentidos.ActivaOlfato(olfato, true);
        b->SetOlfato(olfato);
        mundo.olfatos.push_back(olfato);
        bichos.push_back(std::move(b));
        return bichos.back().get();
    }
    void Pon(Bicho& b, int32_t escena, Vector3D p)
    {
        b.SetPoligono(escena < 0 ? nullptr : escena == 0 ? &mundo.suelo0 : &mundo.suelo1);
        b.SetEscenario(escena);
        b.PonPosicion(p);
    }
    void TearDown() override
    {
        rastros.Vacia();
        mundo.olfatos.clear();
        for (auto& b : bichos) {
            sentidos.DestruyeOido(b->GetOido());
            b->SetOido(nullptr);
            sentidos.DestruyeOlfato(b->GetOlfato());
            b->SetOlfato(nullptr);
        }
    }
    // The noises the bicho heard this tick, as their places in the world's list.
    std::vector<int32_t> Oye(Bicho* b)
    {
        mundo.MarcaRuidos();
        b->GetOido()->Actualiza();
        std::vector<int32_t> oidos;
        CIteradorLista<Ruido*> it;
        for (it.Inicia(&b->GetOido()->GetOidos(), true); !it.IsFinal(); it.Avanza())
            oidos.push_back(mundo.GetIndiceRuido(it.Actual()));
        return oidos;
    }
    size_t Huele(Bicho* b)
    {
        b->GetOlfato()->Actualiza();
        return size_t(b->GetOlfato()->GetOlores().GetCuenta());
    }

    MundoSentidos mundo;
    ServiciosOidoOlfatoJuego sentidos;
    std::vector<std::unique_ptr<Bicho>> bichos;
    ListaRastros rastros;
};

using Indices = std::vector<int32_t>;

TEST_F(OidoOlfato, ANoiseIsHeardInTheEarsSceneWithinItsRadiusOrEverywhereThere)
{
    Bicho* oyente = Nuevo("OYENTE", 0, {0, 0, 0});
    Bicho* otro = Nuevo("OTRO", 0, {500, 0, 0});
    const struct Caso {
        const char* que;
        float r2;
        Vector3D p;
        int32_t escena;  // -1: no polygon
        Bicho* fuente;
        bool oido;
    } casos[] = {
        {"within the radius, 3D", 100.0f, {6, 0, 8}, 0, otro, true},
        {"just past it", 100.0f, {6, 0, 8.1f}, 0, otro, false},
        {"its own noise, at its feet", 1e6f, {0, 0, 0}, 0, oyente, false},
        {"heard everywhere, far away", 1e8f, {90000, 0, 0}, 0, otro, true},
        {"heard everywhere, but in the other scene", 1e8f, {0, 0, 0}, 1, otro, false},
        {"within the radius, in the other scene", 100.0f, {0, 0, 0}, 1, otro, false},
        {"without a floor polygon", 100.0f, {0, 0, 0}, -1, otro, false},
        {"no source", 100.0f, {1, 0, 0}, 0, nullptr, true},
    };
    for (const Caso& c : casos) {
        mundo.ruidos.clear();
        mundo.Emite(c.r2, c.p, c.escena < 0 ? nullptr : c.escena == 0 ? &mundo.suelo0 : &mundo.suelo1, c.fuente);
        // A noise of the scene elsewhere keeps the gate open for every case.
        mundo.Emite(1.0f, {-3000, 0, 0}, &mundo.suelo0, otro);
        EXPECT_EQ(Oye(oyente), c.oido ? Indices{0} : Indices{}) << c.que;
    }
}

TEST_F(OidoOlfato, TheNoiseMapIsAskedBeforeTheNoisesAreWalked)
{
    Bicho* oyente = Nuevo("OYENTE", 0, {0, 0, 0});
    mundo.Emite(100.0f, {1, 0, 0}, &mundo.suelo0);
    // A map that says the scene is quiet: the noise is not even looked at.
    mundo.lluvia.Actualiza(nullptr, 0);
    oyente->GetOido()->Actualiza();
    EXPECT_EQ(oyente->GetOido()->GetOidos().GetCuenta(), 0);
    EXPECT_EQ(Oye(oyente), Indices{0});
    // The map from the noises: a scene with one marks 1, one heard anywhere marks every scene 2.
    const struct Caso {
        const char* que;
        std::vector<MarcaRuidoEscenario> ruidos;
        uint8_t escena0, escena1;
    } casos[] = {
        {"none", {}, 0, 0},
        {"one in scene 1", {{1, false}}, 0, 1},
        {"one outside every scene", {{-1, false}, {7, false}}, 0, 0},
        {"one heard anywhere, then others", {{1, false}, {0, true}, {1, false}}, 2, 2},
    };
    for (const Caso& c : casos) {
        mundo.lluvia.Actualiza(c.ruidos.data(), int32_t(c.ruidos.size()));
        EXPECT_EQ(mundo.lluvia.GetByte(0), c.escena0) << c.que;
        EXPECT_EQ(mundo.lluvia.GetByte(1), c.escena1) << c.que;
    }
}

TEST_F(OidoOlfato, ARiderHearsAndSmellsFromItsVehicleWhoseHearingMustBeOn)
{
    Bicho* coche = Nuevo("COCHE", 0, {1000, 0, 0});
    Bicho* jinete = Nuevo("JINETE", -1, {0, 0, 0});
    jinete->PonVehiculo(coche);
    mundo.Emite(100.0f, {1005, 0, 0}, &mundo.suelo0);
    EXPECT_EQ(Oye(jinete), Indices{0});
    mundo.olores.Anade({1040, 0, 0}, &mundo.suelo0, nullptr);
    EXPECT_EQ(Huele(jinete), 1u);
    // The vehicle's hearing switched off: the world reports nothing to its rider.
    coche->GetOido()->Activa(false);
    coche->GetOido()->Actualiza();
    EXPECT_EQ(Oye(jinete), Indices{});
    // Without a vehicle and a polygon there is no ear and no nose.
    jinete->PonVehiculo(nullptr);
    coche->GetOido()->Activa(true);
    EXPECT_EQ(Oye(jinete), Indices{});
    EXPECT_EQ(Huele(jinete), 0u);
}

TEST_F(OidoOlfato, AWindowUserHearsTheSceneHeLooksOutOn)
{
    ColocacionVentana colocacion;
    Bicho ventana;
    colocacion.ventana = &ventana;
    colocacion.datos.salida = {2000, 0, 0, &mundo.suelo0};
    Bicho* oyente = Nuevo("OYENTE", 1, {0, 0, 0});
    oyente->SetObjetoPaso(PASO_VENTANA, &ventana);
    mundo.Emite(1e8f, {-7000, 0, 0}, &mundo.suelo0);
    mundo.Emite(100.0f, {2009, 0, 0}, &mundo.suelo0);
    mundo.Emite(100.0f, {2011, 0, 0}, &mundo.suelo0);
    EXPECT_EQ(Oye(oyente), (Indices{0, 1}));
    // Its own scene's noises still come first.
    mundo.Emite(4.0f, {1, 0, 0}, &mundo.suelo1);
    EXPECT_EQ(Oye(oyente), (Indices{0, 1, 3}));
}

TEST_F(OidoOlfato, SwitchingOffWaitsForTheTickAndOnAgainCancelsIt)
{
    Bicho* oyente = Nuevo("OYENTE", 0, {0, 0, 0});
    mundo.Emite(100.0f, {1, 0, 0}, &mundo.suelo0);
    ASSERT_EQ(Oye(oyente), Indices{0});
    Oido& oido = *oyente->GetOido();
    oido.Activa(false);
    EXPECT_TRUE(oido.IsActivo());
    EXPECT_EQ(oido.GetOidos().GetCuenta(), 1) << "kept until the tick";
    oido.Activa(true);
    EXPECT_EQ(Oye(oyente), Indices{0});
    oido.Activa(false);
    EXPECT_EQ(Oye(oyente), Indices{});
    EXPECT_FALSE(oido.IsActivo());
    // A smell switches off at once and keeps its last catch.
    mundo.olores.Anade({30, 0, 0}, &mundo.suelo0, nullptr);
    ASSERT_EQ(Huele(oyente), 1u);
    oyente->GetOlfato()->Activa(false);
    mundo.olores.Anade({31, 0, 0}, &mundo.suelo0, nullptr);
    EXPECT_EQ(Huele(oyente), 1u);
}

TEST_F(OidoOlfato, TheDeveloperSwitchSilencesTheEnemySideAndAnInterruptedScreenEveryone)
{
    Bicho* aleman = Nuevo("ALEMAN", 0, {0, 0, 0});
    aleman->SetBandoActual(BANDO_ALEMAN);
    Bicho* aliado = Nuevo("ALIADO", 0, {0, 0, 0});
    aliado->SetBandoActual(BANDO_ALIADO);
    mundo.Emite(100.0f, {1, 0, 0}, &mundo.suelo0);
    ASSERT_EQ(Oye(aleman), Indices{0});
    mundo.invisibles = true;
    EXPECT_EQ(Oye(aleman), Indices{}) << "emptied";
    EXPECT_EQ(Oye(aliado), Indices{0});
    mundo.invisibles = false;
    mundo.aplicacion.interrumpida = true;
    EXPECT_EQ(Oye(aliado), Indices{});
    // An off request waits out the interruption.
    aliado->GetOido()->Activa(false);
    aliado->GetOido()->Actualiza();
    EXPECT_TRUE(aliado->GetOido()->IsActivo());
}

TEST_F(OidoOlfato, ASmellOfReach50SmellsOtherBichosSourcesInItsScene)
{
    Bicho* nariz = Nuevo("NARIZ", 0, {0, 0, 0});
    Bicho* otro = Nuevo("OTRO", 0, {900, 0, 0});
    const struct Caso {
        const char* que;
        Vector3D p;
        int32_t escena;
        Bicho* de;
        size_t olido;
    } casos[] = {
        {"49 away, 3D", {0, 29.4f, 39.2f}, 0, otro, 1},         {"51 away", {51, 0, 0}, 0, otro, 0},
        {"49 away in the other scene", {49, 0, 0}, 1, otro, 0}, {"its own scent", {1, 0, 0}, 0, nariz, 0},
        {"without a polygon", {1, 0, 0}, -1, otro, 0},
    };
    for (const Caso& c : casos) {
        FuenteOlor* f = mundo.olores.Anade(c.p,
                                           c.escena < 0    ? nullptr
                                           : c.escena == 0 ? &mundo.suelo0
                                                           : &mundo.suelo1,
                                           c.de);
        EXPECT_EQ(Huele(nariz), c.olido) << c.que;
        EXPECT_TRUE(mundo.olores.Quita(f));
    }
    EXPECT_EQ(nariz->GetOlfato()->GetRadio(), 50.0f);
}

TEST_F(OidoOlfato, BothSensesSaveAndReadBack)
{
    Bicho* oyente = Nuevo("OYENTE", 0, {0, 0, 0});
    NombresSentidos nombres({oyente}, mundo);
    mundo.Emite(100.0f, {50, 0, 0}, &mundo.suelo0);
    mundo.Emite(100.0f, {1, 0, 0}, &mundo.suelo0);
    mundo.Emite(1e8f, {0, 0, 0}, &mundo.suelo0);
    ASSERT_EQ(Oye(oyente), (Indices{1, 2}));
    oyente->GetOido()->Activa(false);
    auto grabaOido = [&](Oido& o) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return o.Serializa(d, f); });
    };
    const std::vector<uint8_t> bytes = grabaOido(*oyente->GetOido());
    // Bound byte, owner name (length and 7 bytes), flags, pending byte, count, two indices.
    EXPECT_EQ(bytes.size(), 1u + 4u + 7u + 4u + 1u + 4u + 8u);
    Oido leido;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leido.Serializa(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(leido.GetDueno(), oyente);
    EXPECT_TRUE(leido.IsActivo());
    EXPECT_TRUE(leido.IsDesactivacionPendiente());
    EXPECT_EQ(grabaOido(leido), bytes);

    Olfato& olfato = *oyente->GetOlfato();
    const std::vector<uint8_t> bo =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return olfato.Serializa(d, f); });
    EXPECT_EQ(bo.size(), 1u + 1u + 12u + 4u + 7u);
    Olfato olf;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return olf.Serializa(d, f); }, bo), 0);
    EXPECT_EQ(olf.GetDueno(), oyente);
    EXPECT_TRUE(olf.IsActivo());
    EXPECT_EQ(olf.GetRadio(), 50.0f);
    EXPECT_EQ(olf.GetOlores().GetCuenta(), 0) << "rebuilt at the next tick";
}

TEST_F(OidoOlfato, AMalformedHearingRecordIsRefusedAndLeavesItUnbound)
{
    Bicho* oyente = Nuevo("OYENTE", 0, {0, 0, 0});
    NombresSentidos nombres({oyente}, mundo);
    mundo.Emite(100.0f, {1, 0, 0}, &mundo.suelo0);
    ASSERT_EQ(Oye(oyente), Indices{0});
    auto graba = [&] {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return oyente->GetOido()->Serializa(d, f); });
    };
    const std::vector<uint8_t> bytes = graba();
    const size_t cuenta = bytes.size() - 8, indice = bytes.size() - 4;
    auto conEntero = [&](size_t donde, int32_t valor) {
        std::vector<uint8_t> b = bytes;
        for (int i = 0; i < 4; ++i) b[donde + size_t(i)] = uint8_t(uint32_t(valor) >> (8 * i));
        return b;
    };
    const struct Caso {
        const char* que;
        std::vector<uint8_t> bytes;
        int32_t resultado;
        int32_t oidos;
    } casos[] = {
        {"as saved", bytes, 0, 1},
        {"a negative index is no noise", conEntero(indice, -1), 0, 0},
        {"an index one past the list", conEntero(indice, 1), 1, 0},
        {"a count larger than the bytes", conEntero(cuenta, 1000000), 1, 0},
        {"a negative count", conEntero(cuenta, -2), 1, 0},
        {"a bound byte of 2",
         [&] {
             std::vector<uint8_t> b = bytes;
             b[0] = 2;
             return b;
         }(),
         1, 0},
    };
    for (const Caso& c : casos) {
        Oido o;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return o.Serializa(d, f); }, c.bytes),
                  c.resultado)
            << c.que;
        EXPECT_EQ(o.IsVinculado(), c.resultado == 0) << c.que;
        EXPECT_EQ(o.GetOidos().GetCuenta(), c.oidos) << c.que;
    }
    for (size_t n = 0; n < bytes.size(); ++n) {
        Oido o;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return o.Serializa(d, f); },
                                 std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::ptrdiff_t(n))),
                  1)
            << n;
    }
    // An owner that is not in the world.
    NombresSentidos otros({}, mundo);
    Oido o;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return o.Serializa(d, f); }, bytes), 1);
    EXPECT_EQ(o.GetDueno(), nullptr);
}

TEST_F(OidoOlfato, TheRegistriesMakeTheirOneClassAndTheBichoSaveFaceUsesThem)
{
    Oido* o = RegistroOido::CreaPorNombre("Oido");
    Olfato* f = RegistroOlfato::CreaPorNombre("Olfato");
    ASSERT_NE(o, nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(RegistroOido::GetNombreDeObjeto(o), "Oido");
    EXPECT_STREQ(RegistroOlfato::GetNombreDeObjeto(f), "Olfato");
    delete o;
    delete f;
    ServiciosGrabaOidoOlfato graba;
    EXPECT_TRUE(graba.IsParteLlena("perception"));
    EXPECT_TRUE(graba.IsParteLlena("motors"));
    void* oido = graba.Crea(PARTE_OIDO, nullptr);
    void* olfato = graba.Crea(PARTE_OLFATO, nullptr);
    EXPECT_NE(oido, nullptr);
    EXPECT_NE(olfato, nullptr);
    delete static_cast<Oido*>(oido);
    delete static_cast<Olfato*>(olfato);
}

}  // namespace

TEST(EfectoRastro, ALifetimeCountsDownToZeroAndStaysThereUnlessItNeverEnds)
{
    const struct Caso {
        int32_t vida;
        std::vector<int32_t> cuentas;
    } casos[] = {{3, {2, 1, 0, 0}}, {-1, {-1, -1, -1}}, {0, {0, 0}}};
    for (const Caso& c : casos) {
        EfectoRastro r;
        const int32_t par[2] = {4, -5};
        ASSERT_EQ(r.Inicia(nullptr, {1, 2, 3}, nullptr, par, c.vida), 0);
        EXPECT_TRUE(r.IsActivo());
        std::vector<int32_t> cuentas;
        for (size_t i = 0; i < c.cuentas.size(); ++i) cuentas.push_back(r.Cuenta());
        EXPECT_EQ(cuentas, c.cuentas) << c.vida;
    }
}

// A trail waits a tick in the new list, then is a scent source of its bicho while it lasts; the
// tick its lifetime runs out it goes inactive, and the tick after it is dropped with its scent,
// which a smell that caught it forgets at once.
TEST_F(OidoOlfato, ATrailIsSmelledWhileItLastsAndForgottenWhenItGoes)
{
    Bicho* nariz = Nuevo("NARIZ", 0, {0, 0, 0});
    Bicho* paso = Nuevo("PASO", 0, {30, 0, 0});
    rastros.Activa(true);
    ASSERT_TRUE(rastros.AnadeDeBicho(paso, 2));
    ASSERT_TRUE(rastros.Anade(nariz, {10, 0, 0}, &mundo.suelo0, {}, 5)) << "its own trail";
    ASSERT_FALSE(rastros.AnadeDeBicho(nullptr, 2));
    EXPECT_EQ(rastros.GetNumNuevos(), 2);
    EXPECT_EQ(Huele(nariz), 0u) << "not before the trails' tick";
    const struct Paso {
        int32_t activos;
        bool activo;
        size_t olido;
    } pasos[] = {{2, true, 1}, {2, false, 1}, {1, false, 0}};
    for (size_t t = 0; t < std::size(pasos); ++t) {
        const int32_t olidosAntes = nariz->GetOlfato()->GetOlores().GetCuenta();
        rastros.Actualiza();
        EXPECT_EQ(rastros.GetNumNuevos(), 0);
        EXPECT_EQ(rastros.GetNumActivos(), pasos[t].activos) << t;
        if (pasos[t].activos == 2) {
            EXPECT_EQ(rastros.GetActivo(0)->IsActivo(), pasos[t].activo) << t;
            EXPECT_EQ(rastros.GetActivo(0)->GetOrigen(), paso);
        } else {
            // The freed source left the smell's catch before the smell ticked again.
            EXPECT_EQ(nariz->GetOlfato()->GetOlores().GetCuenta(), olidosAntes - 1);
        }
        EXPECT_EQ(Huele(nariz), pasos[t].olido) << t;
    }
    EXPECT_EQ(mundo.olores.GetFuentes().GetCuenta(), 1) << "the nose's own trail";
    rastros.Vacia();
    EXPECT_EQ(mundo.olores.GetFuentes().GetCuenta(), 0);
}

TEST_F(OidoOlfato, TrailsSaveAndReadBackWithTheirCountsCheckedAgainstTheBytes)
{
    Bicho* paso = Nuevo("PASO", 0, {30, 0, 0});
    NombresSentidos nombres({paso}, mundo);
    ASSERT_TRUE(rastros.Anade(paso, {1, 2, 3}, nullptr, {2.5f, -1.0f, 0.0f}, 7));
    rastros.Actualiza();
    ASSERT_TRUE(rastros.Anade(paso, {4, 5, 6}, nullptr, {}, -1));
    auto graba = [](ListaRastros& l) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return l.GrabaCarga(d, f); });
    };
    const std::vector<uint8_t> bytes = graba(rastros);
    // Active count, a trail (fields, polygon index and scene, owner name), new count, a trail.
    const size_t porRastro = EfectoRastro::BYTES_DATOS + 8u + 4u + 5u;
    ASSERT_EQ(bytes.size(), 4u + porRastro + 4u + porRastro);
    ListaRastros leida;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leida.GrabaCarga(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    ASSERT_EQ(leida.GetNumActivos(), 1);
    ASSERT_EQ(leida.GetNumNuevos(), 1);
    const EfectoRastro& a = *leida.GetActivo(0);
    EXPECT_EQ(a.GetOrigen(), paso);
    EXPECT_EQ(a.GetVida(), 6);
    EXPECT_EQ(a.GetParMotor()[0], 2);
    EXPECT_EQ(a.GetParMotor()[1], -1);
    EXPECT_EQ(a.GetPosicion().z, 3.0f);
    EXPECT_EQ(leida.GetNuevo(0)->GetVida(), -1);
    EXPECT_EQ(graba(leida), bytes);

    auto conEntero = [&](size_t donde, int32_t valor) {
        std::vector<uint8_t> b = bytes;
        for (int i = 0; i < 4; ++i) b[donde + size_t(i)] = uint8_t(uint32_t(valor) >> (8 * i));
        return b;
    };
    const size_t cuentaNuevos = 4u + porRastro;
    const struct Caso {
        const char* que;
        std::vector<uint8_t> bytes;
    } malos[] = {
        {"an active count larger than the bytes", conEntero(0, 3)},
        {"a negative active count", conEntero(0, -1)},
        {"a new count larger than the bytes", conEntero(cuentaNuevos, 2)},
        {"an active byte of 2",
         [&] {
             std::vector<uint8_t> b = bytes;
             b[4] = 2;
             return b;
         }()},
    };
    for (const Caso& c : malos) {
        ListaRastros l;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return l.GrabaCarga(d, f); }, c.bytes), 1)
            << c.que;
        EXPECT_EQ(l.GetNumActivos() + l.GetNumNuevos(), 0) << c.que;
    }
    for (size_t n = 0; n < bytes.size(); ++n) {
        ListaRastros l;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return l.GrabaCarga(d, f); },
                                 std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::ptrdiff_t(n))),
                  1)
            << n;
    }
}
