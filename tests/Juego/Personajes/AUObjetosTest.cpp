// Picking up and dropping items, being held by a patrol, the wire cutters and the blowtorch, on the
// demo commando with a motor of the test's own (AguaPrueba.h). Items and targets are bichos of the
// test whose behaviour records the events it is sent; walks and turns are ended by hand. What the
// unbuilt parts answer (patrols, fences, the mission's collection) comes from a recording
// set of player-character services.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AguaPrueba.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Bichos/Objetos/ObjetoPrueba.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/PasosMovimiento.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AUCoger.h"
#include "Juego/Personajes/AUDetenido.h"
#include "Juego/Personajes/AUSoltarBicho.h"
#include "Juego/Personajes/AUUsarSoplete.h"
#include "Juego/Personajes/AUUsarTenazas.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Mundo/GestorCarceles.h"
#include "Juego/Mundo/Mundo.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoGrabaCargaVacio.h"

namespace {

class Anotado : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override { eventos.push_back(codigo); }
    std::vector<int32_t> eventos;
};

// What the unbuilt parts are asked, recorded, and what they answer.
class ServiciosAnotados : public ServiciosPersonajes {
public:
    void NotificaObjetoCogido(Bicho* o, Bicho*) override { cogidos.push_back(o); }
    void MarcaColeccionable(int32_t indice) override { coleccion.push_back(indice); }
    float GetVelocidadSeguimientoPatrulla(Ente*, float) override { return velocidadPatrulla; }
    void QuitaPrisioneroPatrulla(Ente* p, Bicho*) override { soltadoPor.push_back(p); }
    int32_t GetPuntosAlambrada(const Bicho* b, PosMundo* puntos) override
    {
        if (b != alambrada) return 0;
        puntos[0] = puntosAlambrada[0];
        puntos[1] = puntosAlambrada[1];
        return 2;
    }

    std::vector<Bicho*> cogidos;
    std::vector<int32_t> coleccion;
    float velocidadPatrulla = 1.0f;
    std::vector<Ente*> soltadoPor;
    const Bicho* alambrada = nullptr;
    PosMundo puntosAlambrada[2];
};

class NombresPrueba : public MundoGrabaCargaVacio {
public:
    explicit NombresPrueba(Bicho* b) : comando(b) {}
    const char* NombreBicho(const Bicho* b) override { return b == comando ? "Comando" : nullptr; }
    Bicho* BuscaBicho(const char* n) override { return std::strcmp(n, "Comando") == 0 ? comando : nullptr; }
    Bicho* comando;
};

// An item of the test: a kind, its data words, a one-cell footprint and a recording behaviour.
struct Item : ObjetoPrueba {
    explicit Item(int32_t tipo) : ObjetoPrueba(tipo)
    {
        bicho.PonCompor(anotado = new Anotado);
        bicho.SetTipoCompor(tipo, &datos);
        bicho.SetDimCuadricula(new DimCuadricula{1, 1});
        volumen.SetCilindro(4.0f, 6.0f);
        bicho.SetVolumenColision(&volumen);
    }
    ~Item() { bicho.SueltaVolumenColision(); }
    VolumenColision volumen;
    Anotado* anotado = nullptr;  // owned by the bicho
};

class AUObjetos : public prueba::AguaDemo {
public:
    using prueba::AguaDemo::comando;
    using prueba::AguaDemo::compor;
    using prueba::AguaDemo::exterior;
    using prueba::AguaDemo::Pon;
    using prueba::AguaDemo::TerminaMarcha;

protected:
    void SetUp() override
    {
        prueba::AguaDemo::SetUp();
        if (HasFatalFailure()) return;
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        DaMochila(4, 4);
        for (int32_t i = 0; i < NUM_LIMITES_OBJETOS; ++i) limites.valores[GetClaveLimiteObjetos(i)] = 100;
        for (AccionUsuario* a : Acciones()) {
            ASSERT_EQ(a->Configura(nullptr), 0);
            ASSERT_EQ(a->Engancha(comando, compor), 0);
        }
        // The pick-up classes the behaviour's tick gathers from its actions.
        compor->GetParametros().mascaraCoger = AUCoger::MASCARA_COGER;
        PonServiciosPersonajes(&servicios);
    }
    void TearDown() override
    {
        for (AccionUsuario* a : Acciones()) a->Aborta();
        PonServiciosPersonajes(nullptr);
        QuitaMochila();
        prueba::AguaDemo::TearDown();
    }

public:
    GestorCarceles* Carceles() { return escena.GetMundo().Gestores().GetGestorCarceles().get(); }
    std::vector<AccionUsuario*> Acciones() { return {&coger, &soltar, &detenido, &tenazas, &soplete}; }

    // The commando's carried items and backpack (none for 0 columns); the items of the test are
    // let go, never deleted.
    void DaMochila(int32_t columnas, int32_t filas)
    {
        QuitaMochila();
        if (columnas == 0) return;
        auto* portados = new ObjetosPortados;
        ASSERT_EQ(portados->Inicializa(comando), 0);
        comando->SetObjetosPortados(portados);
        comando->SetMochila(comando->CreaMochila(columnas, filas, 0));
    }
    void QuitaMochila()
    {
        if (ObjetosPortados* p = comando->SueltaObjetosPortados()) {
            p->Libera();
            delete p;
        }
        comando->SetMochila(nullptr);
    }
    // The item lies just ahead of the commando, in his scene.
    void Delante(Bicho* b, float distancia = 20.0f)
    {
        const Vector3D& c = comando->GetPosicion();
        b->SetEscenario(comando->GetEscenario());
        b->SetPosicion({c.x + distancia, c.y, c.z}, comando->GetPoligono(), 0);
    }
    void PonLogico(int32_t estado) { comando->GetEstadoLogico()->SetEstado(estado, nullptr); }
    // The walk arrives and, when the action turns first, the turn ends.
    void Llega(AccionUsuario& a)
    {
        TerminaMarcha(true);
        a.Paso();
        if (&a == &coger && coger.GetEstado() == AUCoger::COGER_ENCARANDO) {
            TerminaMarcha(true);
            a.Paso();
        }
    }
    bool Lleva(Bicho* b) const { return b->GetPortador() == comando; }

    ParametrosPrueba limites;
    ServiciosAnotados servicios;
    AUCoger coger;
    AUSoltarBicho soltar;
    AUDetenido detenido;
    AUUsarTenazas tenazas;
    AUUsarSoplete soplete;
};

TEST_F(AUObjetos, PickingUpTakesEachKindItsOwnWay)
{
    struct Caso {
        const char* que;
        std::function<void(AUObjetos&, Item&, std::vector<std::unique_ptr<Item>>&)> prepara;
        std::function<void(AUObjetos&, Item&, std::vector<std::unique_ptr<Item>>&)> comprueba;
    } const casos[] = {
        {"a plain item, kneeling: no animation, taken on arrival", [](AUObjetos&, Item&, auto&) {},
         [](AUObjetos& t, Item& o, auto&) {
             EXPECT_TRUE(t.Lleva(o.Ptr()));
             EXPECT_EQ(o.anotado->eventos.front(), AUCoger::EVENTO_VA_A_COGERSE);
             EXPECT_EQ(t.servicios.cogidos, std::vector<Bicho*>{o.Ptr()});
         }},
        {"a box of grenades with room for all: emptied and hidden, never taken",
         [](AUObjetos&, Item& caja, auto& dentro) {
             caja->SetTipoCompor(AUCoger::TIPO_CAJA_GRANADAS, &caja.datos);
             auto* p = new ObjetosPortados;
             p->Inicializa(caja.Ptr());
             caja->SetObjetosPortados(p);
             for (int i = 0; i < 2; ++i) {
                 dentro.push_back(std::make_unique<Item>(OBJ_GRANADA));
                 p->Anade(dentro.back()->Ptr());
             }
         },
         [](AUObjetos& t, Item& caja, auto& dentro) {
             EXPECT_FALSE(t.Lleva(caja.Ptr()));
             for (auto& g : dentro) EXPECT_TRUE(t.Lleva(g->Ptr()));
             EXPECT_EQ(caja->GetNumObjetos(), 0);
             EXPECT_EQ(caja->GetVisible(), 0);
         }},
        {"a box of grenades with room for one: what is left stays in the box, in the world",
         [](AUObjetos& t, Item& caja, auto& dentro) {
             t.DaMochila(1, 1);
             caja->SetTipoCompor(AUCoger::TIPO_CAJA_GRANADAS, &caja.datos);
             caja->SetVisible(1);
             auto* p = new ObjetosPortados;
             p->Inicializa(caja.Ptr());
             caja->SetObjetosPortados(p);
             for (int i = 0; i < 2; ++i) {
                 dentro.push_back(std::make_unique<Item>(OBJ_GRANADA));
                 p->Anade(dentro.back()->Ptr());
             }
             // Room enough for one grenade, not for the box.
             caja->SetDimCuadricula(new DimCuadricula{1, 1});
         },
         [](AUObjetos& t, Item& caja, auto& dentro) {
             EXPECT_FALSE(t.Lleva(caja.Ptr()));
             EXPECT_TRUE(t.Lleva(dentro[0]->Ptr()));
             EXPECT_EQ(caja->GetNumObjetos(), 1);
             EXPECT_EQ(caja->GetVisible(), 1);
         }},
        {"a magazine onto a carried stack: merged, the new one used up and hidden",
         [](AUObjetos& t, Item& o, auto& dentro) {
             o->SetTipoCompor(OBJ_CARGADOR, &o.datos);
             Cargador(o, 8, 1, 1);
             dentro.push_back(std::make_unique<Item>(OBJ_CARGADOR));
             Cargador(*dentro[0], 8, 1, 1);
             t.comando->CogeObjeto(dentro[0]->Ptr(), 0, -1, -1);
             o->SetVisible(1);
         },
         [](AUObjetos& t, Item& o, auto& dentro) {
             EXPECT_FALSE(t.Lleva(o.Ptr()));
             EXPECT_EQ(o->GetVisible(), 0);
             EXPECT_TRUE(t.Lleva(dentro[0]->Ptr()));
             EXPECT_EQ(t.comando->GetNumObjetos(), 1);
         }},
        {"a backpack, by a character carrying nothing: its own made, the contents moved in",
         [](AUObjetos& t, Item& mochila, auto& dentro) {
             t.DaMochila(0, 0);
             mochila->SetTipoCompor(AUCoger::TIPO_MOCHILA, &mochila.datos);
             mochila->SetVisible(1);
             auto* p = new ObjetosPortados;
             p->Inicializa(mochila.Ptr());
             mochila->SetObjetosPortados(p);
             dentro.push_back(std::make_unique<Item>(OBJ_CUCHILLO));
             p->Anade(dentro[0]->Ptr());
         },
         [](AUObjetos& t, Item& mochila, auto& dentro) {
             ASSERT_NE(t.comando->GetMochila(), nullptr);
             EXPECT_TRUE(t.Lleva(dentro[0]->Ptr()));
             EXPECT_FALSE(t.Lleva(mochila.Ptr()));
             EXPECT_EQ(mochila->GetVisible(), 0);
         }},
        {"a collectible: marked in the collection, never carried",
         [](AUObjetos&, Item& o, auto&) {
             o->SetTipoCompor(AUCoger::TIPO_COLECCIONABLE, &o.datos);
             o.datos[0] = 7;
         },
         [](AUObjetos& t, Item& o, auto&) {
             EXPECT_FALSE(t.Lleva(o.Ptr()));
             EXPECT_EQ(t.servicios.coleccion, std::vector<int32_t>{7});
             EXPECT_TRUE(t.servicios.cogidos.empty());
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        servicios = {};
        DaMochila(4, 4);
        std::vector<std::unique_ptr<Item>> dentro;
        {
            Item o(OBJ_CUCHILLO);
            o->PonEstado(PALABRA_INTERFAZ, 0x10);
            o->SetVisible(1);
            Delante(o.Ptr());
            c.prepara(*this, o, dentro);
            // Kneeling has no pick-up animation: the object is taken on arrival.
            PonLogico(EL_ARRODILLADO);
            Orden orden = OrdenBicho(V_COGE_BICHO, o.Ptr());
            coger.Comienza(&orden);
            ASSERT_EQ(coger.GetEstado(), AUCoger::COGER_ANDANDO);
            Llega(coger);
            EXPECT_FALSE(coger.IsActiva());
            EXPECT_FALSE(coger.IsCogido());
            c.comprueba(*this, o, dentro);
            QuitaMochila();
            if (ObjetosPortados* p = o->SueltaObjetosPortados()) {
                p->Libera();
                delete p;
            }
            PonLogico(EL_NORMAL);
        }
    }
}

TEST_F(AUObjetos, AnInterruptedPickUpStillTakesTheObjectAndTheSameOrderChangesNothing)
{
    Item o(OBJ_CUCHILLO);
    o->PonEstado(PALABRA_INTERFAZ, 0x10);
    Delante(o.Ptr());
    Orden orden = OrdenBicho(V_COGE_BICHO, o.Ptr());
    coger.Comienza(&orden);
    Llega(coger);
    ASSERT_EQ(coger.GetEstado(), AUCoger::COGER_ANIMANDO);
    ASSERT_TRUE(coger.IsAnimando());
    EXPECT_FALSE(Lleva(o.Ptr()));
    coger.Comienza(&orden);
    EXPECT_EQ(coger.GetEstado(), AUCoger::COGER_ANIMANDO);
    coger.Finaliza(FIN_ORDEN);
    EXPECT_TRUE(Lleva(o.Ptr()));
    EXPECT_FALSE(coger.IsActiva());
    EXPECT_EQ(coger.GetObjeto(), nullptr);

    // A class the pick-up mask lacks is left where it lies.
    QuitaMochila();
    DaMochila(4, 4);
    Item ajeno(OBJ_CUCHILLO);
    Delante(ajeno.Ptr());
    Orden otra = OrdenBicho(V_COGE_BICHO, ajeno.Ptr());
    coger.Comienza(&otra);
    ParametrosPersonaje p;
    coger.EntregaResultado(&p);
    EXPECT_EQ(p.mascaraCoger & AUCoger::MASCARA_COGER, AUCoger::MASCARA_COGER);
    compor->GetParametros().mascaraCoger = p.mascaraCoger;
    Llega(coger);
    EXPECT_FALSE(coger.IsActiva());
    EXPECT_FALSE(Lleva(ajeno.Ptr()));
}

TEST_F(AUObjetos, DroppingPutsTheItemAtAFreeSpotOnceOnly)
{
    struct Caso {
        const char* que;
        std::function<void(AUObjetos&, Item&)> prepara;
        bool empieza;
    } const casos[] = {
        {"an item selected in the inventory is refused", [](AUObjetos&, Item& o) { o->SetMarcaSeleccion(1); }, false},
        {"no free spot: diving on dry land, the drop looks for water around",
         [](AUObjetos& t, Item&) { t.comando->SetEstadoFisico(FST_BUCEANDO); }, false},
        {"a plain item", [](AUObjetos&, Item&) {}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Pon(exterior, 1470.0f, 900.0f, FST_ANDANDO);
        DaMochila(4, 4);
        Item o(OBJ_CUCHILLO);
        comando->CogeObjeto(o.Ptr(), 0, -1, -1);
        c.prepara(*this, o);
        Orden orden;
        orden.SetTipo(V_SUELTA_BICHO_DESDE_JUEGO);
        orden.Get<ParametrosSoltarObjeto>()->objeto = o.Ptr();
        soltar.Comienza(&orden);
        EXPECT_EQ(soltar.IsActiva(), c.empieza);
        if (c.empieza) {
            // The spot is beside the character, not where he stands.
            const Vector3D p = soltar.GetPuntoSoltar();
            const Vector3D& yo = comando->GetPosicion();
            EXPECT_GT(std::abs(p.x - yo.x) + std::abs(p.y - yo.y), 10.0f);
            TerminaMarcha(true);
            soltar.Paso();
            ASSERT_EQ(soltar.GetEstado(), AUSoltarBicho::SOLTAR_ANIMANDO);
            // Before the animation's mark the item is still carried; ended there, it goes down now.
            EXPECT_TRUE(Lleva(o.Ptr()));
            soltar.Finaliza(FIN_ORDEN);
            EXPECT_FALSE(Lleva(o.Ptr()));
            EXPECT_EQ(o->GetPosicion().x, p.x);
            EXPECT_EQ(o->GetPosicion().y, p.y);
        } else {
            EXPECT_TRUE(Lleva(o.Ptr()));
        }
        EXPECT_EQ(o->GetMarcaSeleccion(), 0);
        if (Lleva(o.Ptr())) comando->QuitaObjeto(o.Ptr());
        QuitaMochila();
    }
}

TEST_F(AUObjetos, HeldByAPatrolWalksAtItsSpeedAndEndsInJailOrFree)
{
    Ente* patrulla = escena.GetMundo().BuscaEnte("Alarma");
    ASSERT_NE(patrulla, nullptr);
    Item plaza(0);
    Delante(plaza.Ptr(), 40.0f);
    struct Caso {
        const char* que;
        std::function<void(AUObjetos&, Item&)> juega;
        int32_t estado;
        bool encarcelado;
        bool reconocible;
    } const casos[] = {
        {"asked to walk far: its speed is kept at 4.1299996",
         [](AUObjetos& t, Item&) {
             t.servicios.velocidadPatrulla = 40.0f;
             PosMundo destino{1500.0f, 900.0f, 0.0f, t.comando->GetPoligono()};
             EXPECT_TRUE(t.detenido.ProcesaMensaje(AUDetenido::EVENTO_SIGUE, &destino));
             EXPECT_FLOAT_EQ(PasosMovimiento::Velocidad(*t.compor->GetGestorMovimiento()), 4.1299996f);
         },
         AUDetenido::DETENIDO_SIGUIENDO, false, false},
        {"asked to creep: at least 0.5",
         [](AUObjetos& t, Item&) {
             t.servicios.velocidadPatrulla = 0.01f;
             PosMundo destino{1500.0f, 900.0f, 0.0f, t.comando->GetPoligono()};
             t.detenido.ProcesaMensaje(AUDetenido::EVENTO_SIGUE, &destino);
             EXPECT_FLOAT_EQ(PasosMovimiento::Velocidad(*t.compor->GetGestorMovimiento()), 0.5f);
             uint8_t parado = 9;
             t.detenido.ProcesaMensaje(AUDetenido::EVENTO_PREGUNTA_PARADO, &parado);
             EXPECT_EQ(parado, 0);
             t.TerminaMarcha(true);
             t.detenido.Paso();
             t.detenido.ProcesaMensaje(AUDetenido::EVENTO_PREGUNTA_PARADO, &parado);
             EXPECT_EQ(parado, 1);
         },
         AUDetenido::DETENIDO_PARADO, false, false},
        {"jail full: let go, recognisable again",
         [](AUObjetos& t, Item&) {
             Carcel* sotano = t.Carceles()->GetCarcel(0);
             ASSERT_NE(sotano, nullptr);
             sotano->GetPosicion(0)->ocupante = sotano->GetPosicion(1)->ocupante = t.comando;
             int32_t carcel = 0;
             t.detenido.ProcesaMensaje(AUDetenido::EVENTO_A_CARCEL, &carcel);
             sotano->GetPosicion(0)->ocupante = sotano->GetPosicion(1)->ocupante = nullptr;
         },
         AUDetenido::DETENIDO_QUIETO, false, true},
        {"no such jail: let go",
         [](AUObjetos& t, Item&) {
             int32_t carcel = 2;
             t.detenido.ProcesaMensaje(AUDetenido::EVENTO_A_CARCEL, &carcel);
         },
         AUDetenido::DETENIDO_QUIETO, false, true},
        {"no jail (-1): let go without asking",
         [](AUObjetos& t, Item&) {
             int32_t carcel = AUDetenido::SIN_CARCEL;
             t.detenido.ProcesaMensaje(AUDetenido::EVENTO_A_CARCEL, &carcel);
         },
         AUDetenido::DETENIDO_QUIETO, false, true},
        {"a free cell of the cellar: settles there, a prisoner",
         [](AUObjetos& t, Item&) {
             int32_t carcel = 0;
             t.detenido.ProcesaMensaje(AUDetenido::EVENTO_A_CARCEL, &carcel);
             EXPECT_EQ(t.detenido.GetEstado(), AUDetenido::DETENIDO_A_CARCEL);
             EXPECT_TRUE(t.comando->IsEstado(PALABRA_ENTIDAD, ESTADO_CAPTURADO));
             t.TerminaMarcha(true);
             t.detenido.Paso();
             EXPECT_EQ(t.detenido.GetEstado(), AUDetenido::DETENIDO_SENTANDOSE);
             t.compor->ParaAnimacion();
             t.detenido.Paso();
         },
         AUDetenido::DETENIDO_QUIETO, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        servicios = {};
        compor->flags &= ~FL_ENCARCELADO;
        detenido.ComienzaPorMensaje(AUDetenido::EVENTO_DETENIDO, patrulla);
        ASSERT_EQ(detenido.GetEstado(), AUDetenido::DETENIDO_PARADO);
        EXPECT_STREQ(detenido.GetNombrePatrulla(), "Alarma");
        EXPECT_TRUE(comando->IsEstado(PALABRA_MARCADO, MARCADO_DETENIDO));
        EXPECT_FALSE(comando->IsEstado(PALABRA_MARCADO, MARCADO_RECONOCIBLE));
        c.juega(*this, plaza);
        EXPECT_EQ(detenido.GetEstado(), c.estado);
        EXPECT_EQ((compor->flags & FL_ENCARCELADO) != 0, c.encarcelado);
        EXPECT_EQ(comando->IsEstado(PALABRA_MARCADO, MARCADO_RECONOCIBLE), c.reconocible);
        if (c.estado == AUDetenido::DETENIDO_QUIETO) {
            EXPECT_EQ(servicios.soltadoPor, std::vector<Ente*>{patrulla});
            EXPECT_STREQ(detenido.GetNombrePatrulla(), "");
        }
        detenido.Finaliza(FIN_ORDEN);
        comando->QuitaEstado(PALABRA_ENTIDAD, ESTADO_CAPTURADO | ESTADO_NO_SELECCIONADO);
        comando->QuitaEstado(PALABRA_CAPTURA, CAPTURA_ATADO);
        comando->QuitaEstado(PALABRA_CONTROL, CONTROL_INTERACTUABLE);
        compor->PonReconocible(true);
    }
}

TEST_F(AUObjetos, AHeldCharactersPatrolIsFoundByNameAfterALoadAndTheRawNameIsReadToItsFirstZero)
{
    NombresPrueba nombres(comando);
    PonMundoGrabaCarga(&nombres);
    Ente* patrulla = escena.GetMundo().BuscaEnte("Alarma");
    ASSERT_NE(patrulla, nullptr);
    detenido.ComienzaPorMensaje(AUDetenido::EVENTO_DETENIDO, patrulla);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return detenido.Serializa(d, f); });
    const size_t nombre = bytes.size() - AUDetenido::TAM_NOMBRE_PATRULLA;
    ASSERT_EQ(std::memcmp(&bytes[nombre], "Alarma\0", 7), 0);

    auto carga = [&](const std::vector<uint8_t>& b, AUDetenido& a) {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a.SerializaYReengancha(d, f, compor); }, b);
    };
    struct Caso {
        const char* que;
        std::string campo;  // the 32 bytes saved
        const char* leido;
        Ente* hallado;
    } const casos[] = {
        {"the patrol's name", std::string("Alarma") + std::string(26, '\0'), "Alarma", patrulla},
        {"bytes after the first zero are ignored", std::string("Alarma\0XYZ", 10) + std::string(22, 'Q'), "Alarma",
         patrulla},
        {"a full field without a zero", std::string(32, 'P'), "PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP", nullptr},
        {"an empty name: no patrol looked up", std::string(32, '\0'), "", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::vector<uint8_t> b = bytes;
        std::memcpy(&b[nombre], c.campo.data(), 32);
        AUDetenido leida;
        ASSERT_EQ(carga(b, leida), 0);
        EXPECT_STREQ(leida.GetNombrePatrulla(), c.leido);
        EXPECT_EQ(leida.GetPatrulla(), nullptr);
        leida.AlGrabarMundo();
        EXPECT_EQ(leida.GetPatrulla(), c.hallado);
        EXPECT_EQ(leida.GetEstado(), AUDetenido::DETENIDO_PARADO);
        // Saved again, the name is written up to its first zero.
        const std::vector<uint8_t> otra =
            GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leida.Serializa(d, f); });
        std::string esperado(c.leido);
        esperado.resize(32, '\0');
        EXPECT_EQ(std::string(otra.end() - 32, otra.end()), esperado);
        leida.Aborta();
    }
    const std::vector<uint8_t> corta(bytes.begin(), bytes.end() - 1);
    AUDetenido cortada;
    EXPECT_EQ(carga(corta, cortada), 1);
    EXPECT_FALSE(cortada.IsActiva());
    detenido.Finaliza(FIN_ORDEN);
    PonMundoGrabaCarga(nullptr);
}

TEST_F(AUObjetos, AnInterruptedCutIsDeliveredAndASabotageTargetHearsEveryTick)
{
    Item alambrada(AUUsarTenazas::TIPO_ALAMBRADA);
    Delante(alambrada.Ptr(), 30.0f);
    const Vector3D& c = comando->GetPosicion();
    servicios.alambrada = alambrada.Ptr();
    servicios.puntosAlambrada[0] = {c.x + 10.0f, c.y, c.z, comando->GetPoligono()};
    servicios.puntosAlambrada[1] = {c.x + 10.0f, c.y + 10.0f, c.z, comando->GetPoligono()};
    Orden orden = OrdenBicho(V_CORTA_ALAMBRADA, alambrada.Ptr());
    tenazas.Comienza(&orden);
    ASSERT_EQ(tenazas.GetEstado(), AUUsarTenazas::TENAZAS_ANDANDO);
    EXPECT_EQ(tenazas.GetResultado(), RESULTADO_ACEPTADA);
    TerminaMarcha(true);
    tenazas.Paso();
    ASSERT_EQ(tenazas.GetEstado(), AUUsarTenazas::TENAZAS_ENCARANDO);
    TerminaMarcha(true);
    tenazas.Paso();
    ASSERT_EQ(tenazas.GetEstado(), AUUsarTenazas::TENAZAS_CORTANDO);
    EXPECT_EQ(alambrada.anotado->eventos, std::vector<int32_t>{AUUsarTenazas::EVENTO_EMPIEZA_CORTE});
    ParametrosPersonaje p;
    tenazas.EntregaResultado(&p);
    EXPECT_NE(p.banderasEstado & AUUsarTenazas::CORTANDO, 0u);
    // Another order ends it before the cutting mark: the fence is cut all the same.
    tenazas.Finaliza(FIN_ORDEN);
    EXPECT_EQ(alambrada.anotado->eventos,
              (std::vector<int32_t>{AUUsarTenazas::EVENTO_EMPIEZA_CORTE, AUUsarTenazas::EVENTO_CORTADA}));
    EXPECT_FALSE(tenazas.IsActiva());

    // Anything else is refused.
    Item otra(OBJ_CUCHILLO);
    Delante(otra.Ptr());
    Orden mala = OrdenBicho(V_CORTA_ALAMBRADA, otra.Ptr());
    tenazas.Comienza(&mala);
    EXPECT_FALSE(tenazas.IsActiva());
    EXPECT_EQ(tenazas.GetResultado(), RESULTADO_RECHAZADA);

    Item timon(AUUsarTenazas::TIPO_SABOTAJE);
    Delante(timon.Ptr(), 30.0f);
    Orden sabotea = OrdenBicho(V_CORTA_ALAMBRADA, timon.Ptr());
    tenazas.Comienza(&sabotea);
    TerminaMarcha(true);
    tenazas.Paso();
    TerminaMarcha(true);
    tenazas.Paso();
    ASSERT_EQ(tenazas.GetEstado(), AUUsarTenazas::TENAZAS_CORTANDO);
    for (int i = 0; i < 3; ++i) tenazas.Paso();
    EXPECT_EQ(timon.anotado->eventos, (std::vector<int32_t>{AUUsarTenazas::EVENTO_EMPIEZA_CORTE, 46, 46, 46}));
    tenazas.Finaliza(FIN_ORDEN);
}

TEST_F(AUObjetos, TheTorchBurnsADoorOpenAtOnceWithoutItsAnimationAndSpendsACharge)
{
    Item soplete34(AUUsarSoplete::TIPO_SOPLETE);
    soplete34.datos[0] = 3;
    comando->CogeObjeto(soplete34.Ptr(), 0, -1, -1);
    DatosPuerta datos;
    datos.abribleConSoplete = 1;
    Item puerta(0);
    puerta->SetTipoCompor(TIPO_COMPOR_PUERTA, &datos);
    Delante(puerta.Ptr(), 30.0f);
    Orden orden = OrdenBicho(V_ABRE_CON_SOPLETE, puerta.Ptr());
    soplete.Comienza(&orden);
    ASSERT_EQ(soplete.GetEstado(), AUUsarSoplete::SOPLETE_ANDANDO);
    EXPECT_EQ(soplete.GetResultado(), RESULTADO_ACEPTADA);
    EXPECT_EQ(soplete34->GetMarcaSeleccion(), 1);
    TerminaMarcha(true);
    soplete.Paso();
    TerminaMarcha(true);
    soplete.Paso();
    ASSERT_EQ(soplete.GetEstado(), AUUsarSoplete::SOPLETE_TRABAJANDO);
    soplete.Paso();
    EXPECT_FALSE(soplete.IsActiva());
    EXPECT_EQ(puerta.anotado->eventos, std::vector<int32_t>{AUUsarSoplete::EVENTO_QUEMADA});
    EXPECT_EQ(soplete34.datos[0], 2);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(soplete34.datos)[AUUsarSoplete::BYTE_USADO], 1);
    EXPECT_EQ(soplete34->GetMarcaSeleccion(), 0);
    ParametrosPersonaje p;
    soplete.EntregaResultado(&p);
    EXPECT_EQ(p.combustibleSoplete, 2);
    comando->QuitaObjeto(soplete34.Ptr());
}

}  // namespace
