// Hiding in a place and burying oneself, on the demo commando with a motor of the test's own
// (AguaPrueba.h). The hiding place is a bicho of the test that publishes the hiding-place record and
// records the events it is sent; the walk, the turn and the crouch are ended by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "AguaPrueba.h"
#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/DatosEscondite.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Ordenes/AccionCursorContextual.h"
#include "Juego/Ordenes/ConvencionesAccionCursor.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "Juego/Vistas/PuntoCursor.h"
#include "Juego/Personajes/AUEnterrarse.h"
#include "Juego/Personajes/AUEsconderse.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoGrabaCargaVacio.h"

namespace {

// The events the place receives, with the request of those that carry one. It takes the character
// in and gives it back as a place does, unless told to refuse it or to keep it.
class LugarAnotado : public Compor {
public:
    struct Evento {
        int32_t codigo;
        Bicho* bicho;
        PeticionEscondite peticion;
    };
    void RecibeEvento(int32_t codigo, void* p) override
    {
        Evento e{codigo, nullptr, {}};
        if (codigo >= EVENTO_SACA_HACIA_PUNTO && codigo <= EVENTO_SACA_EN_POSICION) {
            e.peticion = *static_cast<PeticionEscondite*>(p);
            e.bicho = e.peticion.bicho;
        } else {
            e.bicho = static_cast<Bicho*>(p);
        }
        eventos.push_back(e);
        if (codigo == EVENTO_ESCONDE && !rechaza && e.bicho != nullptr) e.bicho->SetEscondite(lugar);
        if (codigo >= EVENTO_SACA_HACIA_PUNTO && codigo <= EVENTO_SACA_EN_POSICION && !retiene && e.bicho != nullptr)
            e.bicho->SetEscondite(nullptr);
    }
    Bicho* lugar = nullptr;
    bool rechaza = false;
    bool retiene = false;
    std::vector<int32_t> Codigos() const
    {
        std::vector<int32_t> c;
        for (const Evento& e : eventos) c.push_back(e.codigo);
        return c;
    }
    std::vector<Evento> eventos;
};

class NombresPrueba : public MundoGrabaCargaVacio {
public:
    NombresPrueba(Bicho* a, Bicho* b) : comando(a), lugar(b) {}
    const char* NombreBicho(const Bicho* b) override
    {
        return b == comando ? "Comando" : b == lugar ? "Escondite" : nullptr;
    }
    Bicho* BuscaBicho(const char* n) override
    {
        if (std::strcmp(n, "Comando") == 0) return comando;
        return std::strcmp(n, "Escondite") == 0 ? lugar : nullptr;
    }
    Bicho* comando;
    Bicho* lugar;
};

class AUEscondite : public prueba::AguaDemo {
protected:
    void SetUp() override
    {
        prueba::AguaDemo::SetUp();
        if (HasFatalFailure()) return;
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        const Vector3D& c = comando->GetPosicion();
        lugar.SetEscenario(comando->GetEscenario());
        lugar.SetPosicion({c.x, c.y + 40.0f, c.z}, comando->GetPoligono(), 0);
        lugar.SetTipoCompor(TIPO_COMPOR_ESCONDITE, &datos);
        lugar.PonCompor(anotado = new LugarAnotado);
        anotado->lugar = &lugar;
        ASSERT_EQ(esconderse.Configura(nullptr), 0);
        ASSERT_EQ(esconderse.Engancha(comando, compor), 0);
        ASSERT_EQ(enterrarse.Configura(nullptr), 0);
        ASSERT_EQ(enterrarse.Engancha(comando, compor), 0);
    }
    void TearDown() override
    {
        esconderse.Aborta();
        enterrarse.Aborta();
        prueba::AguaDemo::TearDown();
    }
    // Order 194 for the place, then the walk ends arrived and the turn completes.
    void Esconde()
    {
        Orden o = OrdenBicho(V_ESCONDETE, &lugar);
        esconderse.Comienza(&o);
        ASSERT_EQ(esconderse.GetEstado(), AUEsconderse::ESCONDERSE_ANDANDO);
        TerminaMarcha(true);
        esconderse.Paso();
        ASSERT_EQ(esconderse.GetEstado(), AUEsconderse::ESCONDERSE_GIRANDO);
        TerminaMarcha(true);
        esconderse.Paso();
    }
    int32_t Voces(int32_t voz) const
    {
        int32_t n = 0;
        for (int32_t v : voces.voces) n += v == voz ? 1 : 0;
        return n;
    }

    Bicho lugar;
    DatosEscondite datos;
    LugarAnotado* anotado = nullptr;  // owned by the place
    AUEsconderse esconderse;
    AUEnterrarse enterrarse;
};

TEST_F(AUEscondite, HidingWalksTurnsCrouchesWhenAskedAndHandsTheCharacterToThePlace)
{
    struct Caso {
        const char* que;
        uint8_t agacharse;
        int32_t fisico;
        bool agacha;
    } const casos[] = {
        {"standing place", 0, FST_ANDANDO, false},
        {"crouched place, standing character", 1, FST_ANDANDO, true},
        {"crouched place, crouched character", 1, FST_AGACHADO, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        anotado->eventos.clear();
        datos.agacharse = c.agacharse;
        comando->SetEstadoFisico(c.fisico);
        Esconde();
        if (c.agacha) {
            ASSERT_EQ(esconderse.GetEstado(), AUEsconderse::ESCONDERSE_AGACHANDOSE);
            EXPECT_TRUE(anotado->eventos.empty());
            TerminaMarcha(true);
            esconderse.Paso();
        }
        ASSERT_EQ(esconderse.GetEstado(), AUEsconderse::ESCONDERSE_ESCONDIDO);
        EXPECT_TRUE(esconderse.IsEscondido());
        EXPECT_FALSE(esconderse.IsCancelable());
        ASSERT_EQ(anotado->Codigos(), std::vector<int32_t>{EVENTO_ESCONDE});
        EXPECT_EQ(anotado->eventos[0].bicho, comando);
        EXPECT_EQ(esconderse.GetPosicionGuardada().poligono, comando->GetPoligono());
        ParametrosPersonaje p;
        esconderse.EntregaResultado(&p);
        EXPECT_EQ(p.escondite, &lugar);
        // Leaving without an angle: back where it stood, facing away from where it faced.
        const uint32_t angulo = esconderse.GetAnguloGuardado();
        Orden sal = OrdenDe(V_SAL_DEL_ESCONDITE);
        EXPECT_TRUE(esconderse.ProcesaOrden(&sal));
        EXPECT_FALSE(esconderse.IsActiva());
        ASSERT_EQ(anotado->Codigos(), (std::vector<int32_t>{EVENTO_ESCONDE, EVENTO_SACA_EN_POSICION}));
        EXPECT_EQ(anotado->eventos[1].peticion.angulo, angulo - 0x80000000u);
        EXPECT_EQ(anotado->eventos[1].peticion.posicion.poligono, comando->GetPoligono());
    }
}

TEST_F(AUEscondite, LeavingGivesTheCharacterBackOnceAtTheRightAngle)
{
    // Order 196 notifies once and asks for the order's direction.
    Esconde();
    ASSERT_TRUE(esconderse.IsEscondido());
    voces.voces.clear();
    Orden o = OrdenDe(V_SAL_DEL_ESCONDITE_CON_ANGULO);
    o.Get<ParametrosDireccion>()->valor = 0x40000000;
    EXPECT_TRUE(esconderse.ProcesaOrden(&o));
    EXPECT_FALSE(esconderse.IsActiva());
    EXPECT_EQ(Voces(VOZ_HECHO), 1);
    EXPECT_EQ(voces.voces.size(), 1u);
    ASSERT_EQ(anotado->Codigos(), (std::vector<int32_t>{EVENTO_ESCONDE, EVENTO_SACA_CON_ANGULO}));
    EXPECT_EQ(anotado->eventos[1].peticion.angulo, 0x40000000u);
    EXPECT_EQ(anotado->eventos[1].bicho, comando);

    // Taken in by message 219 there is no saved floor: out at angle 0, whatever the order.
    struct Caso {
        const char* que;
        int32_t orden;
    } const casos[] = {{"leave", V_SAL_DEL_ESCONDITE}, {"leave the vehicle", V_SAL_DE_VEHICULO}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        anotado->eventos.clear();
        esconderse.ComienzaPorMensaje(AUEsconderse::MENSAJE_ESCONDIDO_AL_INICIO, &lugar);
        ASSERT_EQ(esconderse.GetEstado(), AUEsconderse::ESCONDERSE_ESCONDIDO);
        EXPECT_EQ(esconderse.GetEscondite(), &lugar);
        EXPECT_EQ(anotado->Codigos(), (std::vector<int32_t>{AUEsconderse::EVENTO_ENTRA_EN_ESCONDITE, EVENTO_ESCONDE}));
        Orden sal = OrdenDe(c.orden);
        EXPECT_TRUE(esconderse.ProcesaOrden(&sal));
        ASSERT_EQ(anotado->eventos.size(), 3u);
        EXPECT_EQ(anotado->eventos[2].codigo, EVENTO_SACA_CON_ANGULO);
        EXPECT_EQ(anotado->eventos[2].peticion.angulo, 0u);
        EXPECT_FALSE(esconderse.IsActiva());
    }
}

TEST_F(AUEscondite, APlaceTheCharacterMayNotUseRefusesOrEndsTheWalk)
{
    // A place for small characters, or a bicho that is no hiding place: refused at once.
    datos.soloCanijos = 1;
    Orden o = OrdenBicho(V_ESCONDETE, &lugar);
    esconderse.Comienza(&o);
    EXPECT_FALSE(esconderse.IsActiva());
    EXPECT_EQ(esconderse.GetResultado(), RESULTADO_RECHAZADA);
    datos.soloCanijos = 0;
    lugar.SetTipoCompor(0, nullptr);
    esconderse.Comienza(&o);
    EXPECT_FALSE(esconderse.IsActiva());
    lugar.SetTipoCompor(TIPO_COMPOR_ESCONDITE, &datos);

    // A small character may use the small place.
    datos.soloCanijos = 1;
    comando->SetEstado(PALABRA_ENTIDAD, comando->GetEstado(PALABRA_ENTIDAD) | AUEsconderse::ESTADO_CANIJO);
    esconderse.Comienza(&o);
    EXPECT_EQ(esconderse.GetEstado(), AUEsconderse::ESCONDERSE_ANDANDO);
    esconderse.Finaliza(FIN_PROPIO);
    comando->SetEstado(PALABRA_ENTIDAD, comando->GetEstado(PALABRA_ENTIDAD) & ~AUEsconderse::ESTADO_CANIJO);

    // The place turns restricted while the character walks to it: the walk ends, nothing is sent.
    datos.soloCanijos = 0;
    esconderse.Comienza(&o);
    ASSERT_EQ(esconderse.GetEstado(), AUEsconderse::ESCONDERSE_ANDANDO);
    esconderse.Paso();
    EXPECT_EQ(esconderse.GetEstado(), AUEsconderse::ESCONDERSE_ANDANDO);
    datos.soloCanijos = 1;
    esconderse.Paso();
    EXPECT_FALSE(esconderse.IsActiva());
    EXPECT_TRUE(anotado->eventos.empty());
}

TEST_F(AUEscondite, HiddenOnlyWhenThePlaceTakesTheCharacterInAndOutOnlyWhenItGivesItBack)
{
    // A full place refuses the character: the action ends, nothing is hidden.
    anotado->rechaza = true;
    Esconde();
    EXPECT_FALSE(esconderse.IsEscondido());
    EXPECT_FALSE(esconderse.IsActiva());
    ParametrosPersonaje p;
    esconderse.EntregaResultado(&p);
    EXPECT_EQ(p.escondite, nullptr);
    esconderse.ComienzaPorMensaje(AUEsconderse::MENSAJE_ESCONDIDO_AL_INICIO, &lugar);
    EXPECT_FALSE(esconderse.IsEscondido());
    anotado->rechaza = false;

    // A place that cannot bring the character out keeps it hidden, and the action with it.
    Esconde();
    ASSERT_TRUE(esconderse.IsEscondido());
    anotado->retiene = true;
    Orden sal = OrdenDe(V_SAL_DEL_ESCONDITE);
    EXPECT_TRUE(esconderse.ProcesaOrden(&sal));
    EXPECT_TRUE(esconderse.IsEscondido());
    EXPECT_TRUE(esconderse.IsActiva());
    EXPECT_EQ(esconderse.GetEscondite(), &lugar);
    // Once it can, the next order brings it out.
    anotado->retiene = false;
    EXPECT_TRUE(esconderse.ProcesaOrden(&sal));
    EXPECT_FALSE(esconderse.IsEscondido());
    EXPECT_FALSE(esconderse.IsActiva());
    EXPECT_EQ(comando->GetEscondite(), nullptr);
}

TEST_F(AUEscondite, ACharacterWhoMayHideIsOfferedTheDemosBarrelAndBush)
{
    // The demo's barrel and bush publish the use bit of a hiding place; what the hiding action
    // hands the character's record is the use ability that meets it, so the context action offers
    // to hide there (cursor "Esconde") and a click sends the order to hide.
    Mundo& m = escena.GetMundo();
    ParametrosPersonaje p;
    esconderse.EntregaResultado(&p);
    ParametrosPersonaje* antes = comando->GetParametrosPersonaje();
    comando->SetParametrosPersonaje(&p);
    AccionCursorContextual accion;
    const int32_t fila[] = {1, 1, 0, 20, 21, 0};
    ASSERT_EQ(accion.InicializaFila(fila), 0);
    for (const char* nombre : {"Barril", "Arbusto"}) {
        Bicho* lugar = m.BuscaBicho(nombre);
        ASSERT_NE(lugar, nullptr) << nombre;
        EXPECT_NE(GetUsosObjetivo(lugar) & GetPalabraPersonaje(comando, PALABRA_HABILIDADES_USO), 0u) << nombre;
        EXPECT_TRUE(accion.IsValidoSobreBicho(lugar, comando)) << nombre;
        PuntoCursor punto;
        punto.BichoCursor = lugar;
        punto.PoligonoSuelo = lugar->GetPoligono();
        EXPECT_EQ(accion.GetCursor(punto, comando), 113) << nombre;
    }
    // Once hidden, the record says so in its status word (its float word left alone), and the
    // places offer nothing more.
    Esconde();
    ASSERT_TRUE(esconderse.IsEscondido());
    ParametrosPersonaje escondido;
    const uint32_t palabra8 = escondido.capacidades8;
    esconderse.EntregaResultado(&escondido);
    EXPECT_NE(escondido.banderasEstado & 0x40000u, 0u);
    EXPECT_EQ(escondido.capacidades8, palabra8);
    comando->SetParametrosPersonaje(&escondido);
    PuntoCursor barril;
    barril.BichoCursor = m.BuscaBicho("Barril");
    EXPECT_NE(accion.GetCursor(barril, comando), 113);
    comando->SetParametrosPersonaje(antes);
}

TEST_F(AUEscondite, BuryingLeavesTheListsUnlessSeenAndAnotherOrderDigsOut)
{
    struct Caso {
        const char* que;
        bool vistoAndando;
        bool vistoCavando;
    } const casos[] = {
        {"never seen", false, false},
        {"seen while walking", true, false},
        {"seen while digging", false, true},
    };
    const float x = comando->GetPosicion().x + 10.0f, y = comando->GetPosicion().y;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        AnadeBichoListasMundoEnCurso(comando, LISTA_VISI | LISTA_CHOC);
        const uint32_t entidad = comando->GetEstado(PALABRA_ENTIDAD) & ~ENTIDAD_VISTO_ANTES;
        comando->SetEstado(PALABRA_ENTIDAD, entidad);
        Orden o = OrdenPunto(V_ENTIERRATE, exterior, x, y);
        enterrarse.Comienza(&o);
        ASSERT_EQ(enterrarse.GetEstado(), AUEnterrarse::ENTERRARSE_ANDANDO);
        EXPECT_TRUE(enterrarse.IsCancelable());
        if (c.vistoAndando) comando->SetEstado(PALABRA_ENTIDAD, entidad | ENTIDAD_VISTO_ANTES);
        enterrarse.Paso();
        comando->SetEstado(PALABRA_ENTIDAD, entidad);
        TerminaMarcha(true);
        enterrarse.Paso();
        ASSERT_EQ(enterrarse.GetEstado(), AUEnterrarse::ENTERRARSE_CAVANDO);
        EXPECT_FALSE(enterrarse.IsCancelable());
        // A tick of the digging animation, seen or not, then the animation ends: buried.
        ReproductorAnimacion* reproductor = compor->GetReproductor();
        ASSERT_NE(reproductor, nullptr);
        reproductor->estado = REPRODUCTOR_EN_CURSO;
        if (c.vistoCavando) comando->SetEstado(PALABRA_ENTIDAD, entidad | ENTIDAD_VISTO_ANTES);
        enterrarse.Paso();
        comando->SetEstado(PALABRA_ENTIDAD, entidad);
        ASSERT_EQ(enterrarse.GetEstado(), AUEnterrarse::ENTERRARSE_CAVANDO);
        reproductor->estado = REPRODUCTOR_TERMINADO;
        enterrarse.Paso();
        ASSERT_EQ(enterrarse.GetEstado(), AUEnterrarse::ENTERRARSE_ENTERRADO);
        EXPECT_TRUE(enterrarse.IsEnterrado());
        const bool visto = c.vistoAndando || c.vistoCavando;
        EXPECT_EQ(enterrarse.IsVisto(), visto);
        escena.GetMundo().AplicaOperacionesListas();
        const uint16_t listas = comando->GetBitsListas() & (LISTA_VISI | LISTA_CHOC);
        EXPECT_EQ(listas, visto ? (LISTA_VISI | LISTA_CHOC) : 0);
        ParametrosPersonaje p;
        enterrarse.EntregaResultado(&p);
        EXPECT_TRUE(p.IsCapacidad(AUEnterrarse::CAPACIDAD_ENTERRADO));
        // Order 197 again: the character digs out and is back in the lists.
        enterrarse.Comienza(&o);
        EXPECT_FALSE(enterrarse.IsActiva());
        escena.GetMundo().AplicaOperacionesListas();
        EXPECT_EQ(comando->GetBitsListas() & (LISTA_VISI | LISTA_CHOC), LISTA_VISI | LISTA_CHOC);
    }
}

TEST_F(AUEscondite, SavedBlocksReadBackRangeCheckedAndShortBlocksAreRefused)
{
    NombresPrueba nombres(comando, &lugar);
    PonMundoGrabaCarga(&nombres);
    auto guarda = [](AccionUsuario& a) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); });
    };
    auto carga = [](AccionUsuario& a, const std::vector<uint8_t>& b) {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); }, b);
    };
    // The base block alone: each action's own fields start after it, the state first.
    AccionUsuario base;
    ASSERT_EQ(base.Configura(nullptr), 0);
    ASSERT_EQ(base.Engancha(comando, compor), 0);
    const size_t inicio = guarda(base).size();

    esconderse.ComienzaPorMensaje(AUEsconderse::MENSAJE_ESCONDIDO_AL_INICIO, &lugar);
    Orden o = OrdenPunto(V_ENTIERRATE, exterior, comando->GetPosicion().x + 10.0f, comando->GetPosicion().y);
    enterrarse.Comienza(&o);
    ASSERT_EQ(enterrarse.GetEstado(), AUEnterrarse::ENTERRARSE_ANDANDO);

    struct Caso {
        const char* que;
        AccionUsuario* accion;
        std::function<std::unique_ptr<AccionUsuario>()> crea;
        int32_t estadoMalo;
    } const casos[] = {
        {"hiding", &esconderse, [] { return std::make_unique<AUEsconderse>(); }, 6},
        {"burying", &enterrarse, [] { return std::make_unique<AUEnterrarse>(); }, 5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const std::vector<uint8_t> bytes = guarda(*c.accion);
        ASSERT_FALSE(bytes.empty());
        std::unique_ptr<AccionUsuario> leida = c.crea();
        ASSERT_EQ(carga(*leida, bytes), 0);
        EXPECT_TRUE(leida->IsActiva());
        EXPECT_EQ(guarda(*leida), bytes);

        ASSERT_GE(bytes.size(), inicio + 4);
        const size_t en = inicio;
        for (const int32_t malo : {c.estadoMalo, -1}) {
            std::vector<uint8_t> mala = bytes;
            std::memcpy(&mala[en], &malo, 4);
            std::unique_ptr<AccionUsuario> rota = c.crea();
            EXPECT_EQ(carga(*rota, mala), 1) << malo;
            EXPECT_FALSE(rota->IsActiva());
        }
        const std::vector<uint8_t> corta(bytes.begin(), bytes.end() - 1);
        std::unique_ptr<AccionUsuario> cortada = c.crea();
        EXPECT_EQ(carga(*cortada, corta), 1);
        EXPECT_FALSE(cortada->IsActiva());
    }
    PonMundoGrabaCarga(nullptr);
}

}  // namespace
