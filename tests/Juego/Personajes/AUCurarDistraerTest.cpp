// First aid and distracting soldiers, on the demo commando with a motor of the test's own
// (AguaPrueba.h): the patient and the soldier are bichos of the test whose behaviours record the
// events they are sent; walks and turns are ended by hand. The kit is the demo's (two doses).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "AguaPrueba.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AUDistraerAleman.h"
#include "Juego/Personajes/AUUsarBotiquin.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "data/Dificultad.h"

namespace {

// A behaviour that records the events it is sent, with the point of the pointing ones.
class Anotado : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* datos) override
    {
        eventos.push_back(codigo);
        if (codigo == AUDistraerAleman::EVENTO_VE_A_PUNTO || codigo == AUDistraerAleman::EVENTO_MIRA_PUNTO)
            punto = *static_cast<const PosMundo*>(datos);
        if (codigo == AUDistraerAleman::EVENTO_DISTRAIDO) quien = static_cast<Bicho*>(datos);
    }
    std::vector<int32_t> eventos;
    PosMundo punto;
    Bicho* quien = nullptr;
};

// The character's own replies and the line of sight the perception part would answer.
class CharlaPrueba : public ServiciosPersonajes {
public:
    void LanzaRespuestaVozBicho(Bicho*, int32_t voz) override { voces.push_back(voz); }
    std::vector<int32_t> voces;
};

int32_t s_dificultad = 1;
int32_t Dificultad() { return s_dificultad; }
Bicho* s_espia = nullptr;
Bicho* s_mirelda = nullptr;
Bicho* BuscaAliado(const char* nombre, int32_t)
{
    if (std::strcmp(nombre, "ESPIA") == 0) return s_espia;
    return std::strcmp(nombre, "MIRELDA") == 0 ? s_mirelda : nullptr;
}

class CurarDistraer : public prueba::AguaDemo {
protected:
    void SetUp() override
    {
        prueba::AguaDemo::SetUp();
        if (HasFatalFailure()) return;
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        PonFuncionDificultad(&Dificultad);
        PonServiciosPersonajes(&charla);
        const Vector3D& c = comando->GetPosicion();
        otro.SetEscenario(comando->GetEscenario());
        otro.SetPosicion({c.x + 30.0f, c.y, c.z}, comando->GetPoligono(), 0);
        otro.PonCompor(anotado = new Anotado);
        otro.SetVidaMaxima(100);
        otro.SetVida(10);
        kit = escena.GetMundo().BuscaBicho("Botiquin");
        ASSERT_NE(kit, nullptr);
        for (AccionUsuario* a : {static_cast<AccionUsuario*>(&cura), static_cast<AccionUsuario*>(&distrae)}) {
            ASSERT_EQ(a->Configura(nullptr), 0);
            ASSERT_EQ(a->Engancha(comando, compor), 0);
        }
    }
    void TearDown() override
    {
        cura.Aborta();
        distrae.Aborta();
        if (comando != nullptr && kit != nullptr && Lleva()) comando->GetObjetosPortados()->QuitaSinRestaurar(kit);
        if (comando != nullptr) compor->SetEnemigoDistraido(nullptr);
        VaciaPlantilla();
        PonServiciosPersonajes(nullptr);
        PonFuncionDificultad(nullptr);
        prueba::AguaDemo::TearDown();
    }
    void LlevaKit() { ASSERT_EQ(comando->GetObjetosPortados()->Anade(kit), 0); }
    bool Lleva() const { return comando->GetObjetosPortados()->BuscaEntrada(kit) != nullptr; }
    int32_t Dosis() const { return GetPalabraObjeto(kit, 0); }
    // Steps the healing until it ends, at most that many ticks; how many ran.
    int32_t PasoHastaFin(AccionUsuario& a, int32_t maximo)
    {
        int32_t n = 0;
        while (a.IsActiva() && n < maximo) {
            a.Paso();
            ++n;
        }
        return n;
    }
    void Cura(Bicho* paciente)
    {
        Orden o = OrdenBicho(V_CURA_A_BICHO, paciente);
        cura.Comienza(&o);
    }
    // The commando made the spy or Mirelda.
    void Es(const char* quien)
    {
        s_espia = std::strcmp(quien, "ESPIA") == 0 ? comando : nullptr;
        s_mirelda = std::strcmp(quien, "MIRELDA") == 0 ? comando : nullptr;
        RellenaPlantilla(&BuscaAliado);
    }
    // The commando turned toward the other bicho, or away from it.
    void Mira(bool hacia)
    {
        const Vector3D& c = comando->GetPosicion();
        const Vector3D& o = otro.GetPosicion();
        const uint32_t angulo = AnguloEntrePuntos(o.x, o.y, o.z, c.x, c.y);
        comando->SetAngulo(hacia ? angulo : angulo + 0x40000000u);
    }

    Bicho otro;
    Anotado* anotado = nullptr;  // owned by the other bicho
    Bicho* kit = nullptr;
    CharlaPrueba charla;
    AUUsarBotiquin cura;
    AUDistraerAleman distrae;
};

// ---- First aid -------------------------------------------------------------------------------------

TEST_F(CurarDistraer, LaCuraDevuelveVidaSegunLaDificultad)
{
    const struct {
        bool fuerte;
        int32_t dificultad, vida, esperada;
    } casos[] = {
        {true, 2, 10, 35},  {true, 1, 10, 60},  {true, 0, 10, 100}, {false, 2, 10, 22},
        {false, 1, 10, 35}, {false, 0, 10, 60}, {true, 1, 90, 100}, {false, 0, 70, 100},
    };
    for (const auto& c : casos) {
        s_dificultad = c.dificultad;
        otro.SetVida(c.vida);
        compor->Cura(&otro, c.fuerte);
        EXPECT_EQ(otro.GetVida(), c.esperada) << c.fuerte << " " << c.dificultad << " " << c.vida;
    }
}

TEST_F(CurarDistraer, CurarseASiMismoGastaDosisYLaUltimaBorraElKit)
{
    LlevaKit();
    ASSERT_EQ(Dosis(), 2) << "the demo's kit";
    const struct {
        int32_t dificultad;
        int32_t esperada;
        int32_t dosis;  // left in the kit; -1: the kit is gone
    } curas[] = {{2, 35, 1}, {0, 100, -1}};
    for (const auto& c : curas) {
        s_dificultad = c.dificultad;
        comando->SetVidaMaxima(100);
        comando->SetVida(10);
        Cura(comando);
        ASSERT_TRUE(cura.IsActiva()) << "healing itself starts at once, without walking";
        EXPECT_EQ(cura.GetEstado(), AUUsarBotiquin::BOTIQUIN_CURANDO);
        EXPECT_EQ(cura.GetCuentaCura(), compor->GetNumFramesAnimacion(ANIM_CURARSE));
        EXPECT_LT(PasoHastaFin(cura, 200), 200);
        EXPECT_EQ(comando->GetVida(), c.esperada);
        if (c.dosis >= 0) {
            EXPECT_EQ(Dosis(), c.dosis);
            EXPECT_TRUE(Lleva());
        } else {
            EXPECT_FALSE(Lleva()) << "the empty kit is dropped";
            EXPECT_EQ(kit->GetVisible(), 0);
            EXPECT_TRUE(escena.GetMundo().Listas().GetBichosBorrados().Contiene(kit)) << "and deleted";
        }
    }
    kit = nullptr;  // the world deletes it
}

TEST_F(CurarDistraer, SinKitLaCuraSeRechazaYTermina)
{
    for (bool aOtro : {false, true}) {
        SCOPED_TRACE(aOtro ? "after walking to another" : "healing itself");
        voces.voces.clear();
        Cura(aOtro ? &otro : comando);
        if (aOtro) {
            ASSERT_EQ(cura.GetEstado(), AUUsarBotiquin::BOTIQUIN_ANDANDO);
            TerminaMarcha(true);
            cura.Paso();
            ASSERT_EQ(cura.GetEstado(), AUUsarBotiquin::BOTIQUIN_ENCARANDO);
            TerminaMarcha(true);
            cura.Paso();
        }
        EXPECT_FALSE(cura.IsActiva()) << "the healer does not stay waiting";
        EXPECT_EQ(cura.GetResultado(), RESULTADO_RECHAZADA);
        ASSERT_FALSE(voces.voces.empty());
        EXPECT_EQ(voces.voces.back(), VOZ_RECHAZO);
        EXPECT_EQ(otro.GetVida(), 10);
    }
}

TEST_F(CurarDistraer, CurarAOtroAndaSeVuelveYLeAvisa)
{
    LlevaKit();
    s_dificultad = 2;
    Cura(&otro);
    ASSERT_EQ(cura.GetEstado(), AUUsarBotiquin::BOTIQUIN_ANDANDO);
    EXPECT_EQ(cura.GetResultado(), RESULTADO_ACEPTADA);
    TerminaMarcha(true);
    cura.Paso();
    ASSERT_EQ(cura.GetEstado(), AUUsarBotiquin::BOTIQUIN_ENCARANDO);
    TerminaMarcha(true);
    cura.Paso();
    ASSERT_EQ(cura.GetEstado(), AUUsarBotiquin::BOTIQUIN_CURANDO);
    EXPECT_EQ(anotado->eventos, (std::vector<int32_t>{AUUsarBotiquin::EVENTO_CURA_EMPIEZA}));
    EXPECT_EQ(Dosis(), 1);
    EXPECT_LT(PasoHastaFin(cura, 200), 200);
    EXPECT_EQ(otro.GetVida(), 35);
    EXPECT_EQ(anotado->eventos,
              (std::vector<int32_t>{AUUsarBotiquin::EVENTO_CURA_EMPIEZA, AUUsarBotiquin::EVENTO_CURA_TERMINA}));
}

TEST_F(CurarDistraer, InterrumpirCuraEnteroSoloAlQueEstaEnElSuelo)
{
    LlevaKit();
    for (bool enSuelo : {true, false}) {
        SCOPED_TRACE(enSuelo ? "a patient on the ground" : "a standing patient");
        anotado->eventos.clear();
        otro.SetVida(10);
        if (enSuelo) {
            otro.PonEstado(PALABRA_ENTIDAD, ESTADO_ABATIDO);
        } else {
            otro.QuitaEstado(PALABRA_ENTIDAD, ESTADO_ABATIDO);
        }
        Cura(&otro);
        TerminaMarcha(true);
        cura.Paso();
        TerminaMarcha(true);
        cura.Paso();
        for (int32_t n = 0; n < 100 && cura.GetEstado() == AUUsarBotiquin::BOTIQUIN_AGACHANDOSE; ++n) {
            escena.Tick();
            cura.Paso();
        }
        ASSERT_EQ(cura.GetEstado(), AUUsarBotiquin::BOTIQUIN_CURANDO);
        EXPECT_EQ(cura.GetCuentaCura(),
                  enSuelo ? AUUsarBotiquin::TICKS_CURA_EN_SUELO : compor->GetNumFramesAnimacion(ANIM_CURAR));
        cura.Paso();
        cura.Finaliza(FIN_ORDEN);
        EXPECT_FALSE(cura.IsActiva());
        EXPECT_EQ(otro.GetVida(), enSuelo ? 100 : 10);
        const std::vector<int32_t> esperados =
            enSuelo ? std::vector<int32_t>{AUUsarBotiquin::EVENTO_CURA_EMPIEZA, AUUsarBotiquin::EVENTO_CURA_TERMINA}
                    : std::vector<int32_t>{AUUsarBotiquin::EVENTO_CURA_EMPIEZA};
        EXPECT_EQ(anotado->eventos, esperados);
    }
    otro.QuitaEstado(PALABRA_ENTIDAD, ESTADO_ABATIDO);
}

TEST_F(CurarDistraer, ElBotiquinPublicaSuCapacidad)
{
    ParametrosPersonaje p;
    cura.EntregaResultado(&p);
    EXPECT_EQ(p.accionesPosibles1 & AUUsarBotiquin::PUEDE_CURAR, 0u);
    LlevaKit();
    cura.EntregaResultado(&p);
    EXPECT_NE(p.accionesPosibles1 & AUUsarBotiquin::PUEDE_CURAR, 0u);
}

// ---- Distracting -----------------------------------------------------------------------------------

TEST_F(CurarDistraer, DistraerDeFrenteEsInmediatoYSinoSeVuelveAntes)
{
    otro.SetEstadoPalabra(0x100);
    const struct {
        const char* quien;
        bool deFrente;
        int32_t voz;
    } casos[] = {
        {"ESPIA", true, 3},
        {"MIRELDA", true, 6},
        {"ESPIA", false, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.quien) + (c.deFrente ? " facing him" : " turned away"));
        Es(c.quien);
        Mira(c.deFrente);
        anotado->eventos.clear();
        charla.voces.clear();
        compor->SetEnemigoDistraido(nullptr);
        Orden o = OrdenBicho(V_DISTRAE_A_BICHO, &otro);
        distrae.Comienza(&o);
        if (!c.deFrente) {
            ASSERT_EQ(distrae.GetEstado(), AUDistraerAleman::DISTRAER_ENCARANDO);
            EXPECT_TRUE(anotado->eventos.empty()) << "not before facing him";
            TerminaMarcha(true);
            distrae.Paso();
        }
        EXPECT_FALSE(distrae.IsActiva());
        EXPECT_EQ(anotado->eventos, (std::vector<int32_t>{AUDistraerAleman::EVENTO_DISTRAIDO}));
        EXPECT_EQ(anotado->quien, comando);
        EXPECT_EQ(compor->enemigoDistraido, &otro);
        EXPECT_EQ(compor->GetModo(), MODO_DISTRAYENDO);
        EXPECT_EQ(charla.voces, (std::vector<int32_t>{c.voz}));
    }
}

TEST_F(CurarDistraer, UnSoldadoQueYaNoSePuedeDistraerTerminaLaAccion)
{
    Es("ESPIA");
    Mira(false);
    for (int32_t cambio : {0, 1}) {
        otro.SetEstadoPalabra(0x100);
        otro.QuitaEstado(PALABRA_ENTIDAD, ESTADO_ABATIDO);
        Orden o = OrdenBicho(V_DISTRAE_A_BICHO, &otro);
        distrae.Comienza(&o);
        ASSERT_EQ(distrae.GetEstado(), AUDistraerAleman::DISTRAER_ENCARANDO);
        if (cambio == 0) {
            otro.SetEstadoPalabra(0);
        } else {
            otro.PonEstado(PALABRA_ENTIDAD, ESTADO_ABATIDO);
        }
        distrae.Paso();
        EXPECT_FALSE(distrae.IsActiva()) << cambio;
        EXPECT_TRUE(anotado->eventos.empty()) << cambio;
    }
    otro.QuitaEstado(PALABRA_ENTIDAD, ESTADO_ABATIDO);
}

TEST_F(CurarDistraer, AlIrseElEspiaLoSueltaYMireldaSoloCuandoDejaDeVerla)
{
    const Vector3D& c = comando->GetPosicion();
    for (const char* quien : {"ESPIA", "MIRELDA"}) {
        SCOPED_TRACE(quien);
        Es(quien);
        otro.SetEscenario(comando->GetEscenario());
        otro.SetPosicion({c.x + 30.0f, c.y, c.z}, comando->GetPoligono(), 0);
        compor->SetEnemigoDistraido(&otro);
        Orden o = OrdenPunto(V_VETE_A_PUNTO_DISTRAYENDO, exterior, c.x - 60.0f, c.y);
        distrae.Comienza(&o);
        ASSERT_EQ(distrae.GetEstado(), AUDistraerAleman::DISTRAER_YENDO);
        const bool espia = std::strcmp(quien, "ESPIA") == 0;
        EXPECT_EQ(compor->enemigoDistraido, espia ? nullptr : &otro) << "at once";
        distrae.Paso();
        EXPECT_EQ(compor->enemigoDistraido, espia ? nullptr : &otro) << "while he sees her";
        // He is taken down to the pond's floor, out of her sight.
        otro.SetEscenario(fondo);
        otro.SetPosicion({2450.0f, 1300.0f, fondoEstanque->GetAlturaEn(2450.0f, 1300.0f)}, fondoEstanque, 0);
        distrae.Paso();
        EXPECT_EQ(compor->enemigoDistraido, nullptr) << "once he cannot see her";
        TerminaMarcha(true);
        distrae.Paso();
        EXPECT_FALSE(distrae.IsActiva());
    }
}

TEST_F(CurarDistraer, SenalarSinSoldadoDistraidoSeRechaza)
{
    Es("ESPIA");
    const Vector3D& c = comando->GetPosicion();
    for (int32_t tipo : {V_ORDENA_IR_A_PUNTO, V_ORDENA_MIRAR}) {
        Orden o = OrdenPunto(tipo, exterior, c.x + 40.0f, c.y);
        distrae.Comienza(&o);
        EXPECT_FALSE(distrae.IsActiva()) << tipo;
        EXPECT_EQ(distrae.GetResultado(), RESULTADO_RECHAZADA) << tipo;
    }
    // And the order to stop distracting lets the soldier go.
    compor->SetEnemigoDistraido(&otro);
    Orden deja = OrdenDe(V_DEJA_DE_DISTRAER);
    distrae.Comienza(&deja);
    EXPECT_EQ(compor->enemigoDistraido, nullptr);
    EXPECT_FALSE(distrae.IsActiva());
}

// Pointing the soldier to a place passes the order at the pointing's first time mark, also when
// the character already faces the place.
TEST_F(CurarDistraer, SenalarPasaLaOrdenEnLaMarcaAunqueYaMireAlPunto)
{
    Es("ESPIA");
    otro.SetEstadoPalabra(0x100);
    const struct {
        int32_t tipo;
        bool deFrente;
        int32_t evento;
    } casos[] = {
        {V_ORDENA_MIRAR, true, AUDistraerAleman::EVENTO_MIRA_PUNTO},
        {V_ORDENA_IR_A_PUNTO, true, AUDistraerAleman::EVENTO_VE_A_PUNTO},
        {V_ORDENA_MIRAR, false, AUDistraerAleman::EVENTO_MIRA_PUNTO},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.tipo) + (caso.deFrente ? " facing the point" : " turned away"));
        compor->SetEnemigoDistraido(&otro);
        anotado->eventos.clear();
        // The point lies where the other bicho stands: facing it is facing the point.
        Mira(caso.deFrente);
        Orden o = OrdenPunto(caso.tipo, exterior, otro.GetPosicion().x, otro.GetPosicion().y);
        distrae.Comienza(&o);
        ASSERT_EQ(distrae.GetEstado(), AUDistraerAleman::DISTRAER_ENCARANDO);
        EXPECT_TRUE(distrae.IsSenalando());
        EXPECT_EQ(distrae.GetResultado(), RESULTADO_ACEPTADA);
        if (!caso.deFrente) TerminaMarcha(true);
        // The behaviour's own tick speaks to the distracted soldier too: only the pointing's event
        // is looked for. The animation stands before its mark here: nothing is passed yet.
        const auto pasado = [&] {
            return std::find(anotado->eventos.begin(), anotado->eventos.end(), caso.evento) != anotado->eventos.end();
        };
        for (int32_t i = 0; i < 3; ++i) distrae.Paso();
        EXPECT_FALSE(pasado()) << "not before the mark";
        ASSERT_EQ(compor->GetEstadoAnimacion(), REPRODUCTOR_EN_CURSO);
        // The pointing over (its mark passed), the order reaches the soldier.
        compor->ParaAnimacion();
        distrae.Paso();
        ASSERT_TRUE(pasado()) << "the order reaches the soldier";
        EXPECT_EQ(anotado->punto.x, otro.GetPosicion().x);
        EXPECT_EQ(distrae.GetEstado(), AUDistraerAleman::DISTRAER_SENALANDO);
        EXPECT_EQ(compor->enemigoDistraido, &otro) << "still distracted";
        distrae.Finaliza(FIN_ORDEN);
    }
}

}  // namespace
