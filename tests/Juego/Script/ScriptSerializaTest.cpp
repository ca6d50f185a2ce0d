// The saves of the script operations and conditions: every class's saved size, a save that loads
// back into the same save, loads cut short or damaged that fail and leave the object
// unconfigured, the two fields that travel with their blocks, and the references found again by
// name.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"
#include "Juego/Script/Condiciones.h"
#include "Juego/Script/Operaciones.h"
#include "Juego/Script/ServiciosScript.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

using Bytes = std::vector<uint8_t>;

template <class T>
Bytes Graba(T& objeto)
{
    FlujoEscrituraMemoria w(64, 64);
    EXPECT_EQ(objeto.GrabaCarga(GRABA, &w), 0);
    uint32_t n = 0;
    const uint8_t* p = w.GetDatos(n);
    return p ? Bytes(p, p + n) : Bytes();
}

template <class T>
int32_t Carga(T& objeto, const Bytes& b, size_t longitud)
{
    FlujoLecturaMemoria r;
    r.SetDatos(b.data(), static_cast<uint32_t>(longitud));
    return objeto.GrabaCarga(CARGA, &r);
}

void Nombre(char* campo, const char* texto) { std::strncpy(campo, texto, TAM_NOMBRE_SCRIPT - 1); }

// One class, configured with values of every field, and the size its save must take.
struct CasoOper {
    const char* clase;
    size_t tamano;
    std::function<void(Oper*)> rellena;
};
struct CasoCond {
    const char* clase;
    size_t tamano;
    std::function<void(Cond*)> rellena;
};

template <class T, class B>
T* Como(B* o)
{
    return static_cast<T*>(o);
}

const std::vector<CasoOper>& CasosOper()
{
    static const std::vector<CasoOper> casos = {
        {"OperCambiaFlagIntendencia", 2 + 9,
         [](Oper* o) {
             auto* p = Como<OperCambiaFlagIntendencia>(o);
             p->indiceFlag = 3, p->valor = 0, p->flagLocal = 7;
         }},
        {"OperMataBicho", 2 + 32, [](Oper* o) { Nombre(Como<OperMataBicho>(o)->nombreObjetivo, "Centinela"); }},
        {"OperLanzaEvento", 2 + 4, [](Oper* o) { Como<OperLanzaEvento>(o)->evento = 0x46494E31; }},
        {"OperActivaAlarma", 2 + 12,
         [](Oper* o) {
             auto* p = Como<OperActivaAlarma>(o);
             p->activar = 0, p->tiempo = 250, p->alarma = 2;
         }},
        {"OperInfoJug", 2 + 8,
         [](Oper* o) {
             Como<OperInfoJug>(o)->accion = 1;
             Como<OperInfoJug>(o)->infoJug = 4;
         }},
        {"OperScriptDestrucciones", 2 + 4,
         [](Oper* o) { Como<OperScriptDestrucciones>(o)->identificador = 0x50554E54; }},
        {"OperNotificaBriefing", 2 + 4 + 4 + 5,
         [](Oper* o) { Como<OperNotificaBriefing>(o)->mensaje = CopiaTextoScript("----"); }},
        {"OperInsEnInventario", 2 + 13 + 14,
         [](Oper* o) {
             Como<OperInsEnInventario>(o)->nombreContenedor = CopiaTextoScript("Caja");
             Como<OperInsEnInventario>(o)->nombreObjeto = CopiaTextoScript("Llave");
         }},
        {"OperSustituyeBicho", 2 + 64,
         [](Oper* o) {
             Nombre(Como<OperSustituyeBicho>(o)->desaparece, "Viejo");
             Nombre(Como<OperSustituyeBicho>(o)->aparece, "Nuevo");
         }},
        {"OperLanzaSonido", 2 + 36,
         [](Oper* o) {
             Nombre(Como<OperLanzaSonido>(o)->fichero, "SIRENA.WAV");
             Como<OperLanzaSonido>(o)->volumen = -300;
         }},
        {"OperHazNoPintablesBichosEnZona", 2 + 64,
         [](Oper* o) {
             Nombre(Como<OperHazNoPintablesBichosEnZona>(o)->escenario, "SOTANO");
             Nombre(Como<OperHazNoPintablesBichosEnZona>(o)->zona, "ZONA_2");
         }},
        {"OperTeletransporta", 2 + 86,
         [](Oper* o) {
             auto* p = Como<OperTeletransporta>(o);
             Nombre(p->nombreObjetivo, "Comando");
             p->x = 1.5f, p->y = -2, p->z = 30;
             Nombre(p->escenario, "EXTERIOR");
             p->tieneEscenario = 1, p->angulo = 0x20000000u, p->tieneAngulo = 1, p->hacerInvisible = 1;
         }},
    };
    return casos;
}

const std::vector<CasoCond>& CasosCond()
{
    static const std::vector<CasoCond> casos = {
        {"CondBichoMuerto", 14 + 33,
         [](Cond* c) {
             Nombre(Como<CondBichoMuerto>(c)->nombreBicho, "Guardia");
             Como<CondBichoMuerto>(c)->amordazadoEsMuerto = 1;
         }},
        {"CondBichosMuertos", 14 + 14,
         [](Cond* c) {
             auto* p = Como<CondBichosMuertos>(c);
             p->grupo = 2, p->cantidad = 3, p->porcentaje = 50.0f, p->usaPorcentaje = 1, p->incapacitadosSonMuertos = 1;
         }},
        {"CondFlagIntendencia", 14 + 5, [](Cond* c) { Como<CondFlagIntendencia>(c)->indiceFlag = 9; }},
        {"CondZonaConSoldados", 14 + 5,
         [](Cond* c) {
             Como<CondZonaConSoldados>(c)->zona = 4;
             Como<CondZonaConSoldados>(c)->bando = 1;
         }},
        {"CondBichoEnZona", 14 + 36,
         [](Cond* c) {
             Nombre(Como<CondBichoEnZona>(c)->nombreBicho, "Perro");
             Como<CondBichoEnZona>(c)->zona = 1;
         }},
        {"CondBichosEnZona", 14 + 10,
         [](Cond* c) {
             auto* p = Como<CondBichosEnZona>(c);
             p->grupo = 1, p->zona = 2, p->soloVivos = 1, p->necesarioTodos = 0;
         }},
        {"CondEvento", 14 + 20,
         [](Cond* c) {
             auto* p = Como<CondEvento>(c);
             p->evento = 0x414C4152, p->recibidoEnComprobacion = 1, p->variableContador = 6, p->numMinimo = 2,
             p->recibidos = 1;
         }},
        {"CondListaEventos", 14 + 6 + 4 + 12 + 4 + 3,
         [](Cond* c) {
             auto* p = Como<CondListaEventos>(c);
             p->eventos = {1, 2, 3};
             p->recibidos = {0, 1, 0};
             p->cuenta = 3, p->necesariosTodos = 1;
         }},
        {"CondInfoJug", 14 + 8,
         [](Cond* c) {
             Como<CondInfoJug>(c)->infoJug = 2;
             Como<CondInfoJug>(c)->estado = 1;
         }},
        {"CondBichosEnBichos", 14 + 78,
         [](Cond* c) {
             auto* p = Como<CondBichosEnBichos>(c);
             Nombre(p->nombreObjeto, "Documentos");
             Nombre(p->nombreContenedor, "Comando");
             p->grupoContenedores = 5, p->modoGrupoObjetos = 1, p->necesarioTodos = 1;
         }},
        {"CondTipoBichoEnBichos", 14 + 46,
         [](Cond* c) {
             auto* p = Como<CondTipoBichoEnBichos>(c);
             Nombre(p->nombreBicho, "Camion");
             p->tipo = 11, p->revisionPendiente = 1, p->resultadoGuardado = 1;
         }},
        {"CondMisionNoAbortada", 14, [](Cond*) {}},
        {"CondBichosVivosGS", 14 + 9 + 32,
         [](Cond* c) {
             auto* p = Como<CondBichosVivosGS>(c);
             p->grupoScript = 3, p->cantidad = 2, p->amordazadosSonMuertos = 1;
             Nombre(p->nombreGrupo, "PATRULLA_NORTE");
         }},
        {"CondBichoVacio", 14 + 32, [](Cond* c) { Nombre(Como<CondBichoVacio>(c)->nombreBicho, "Jeep"); }},
        {"CondLineaVisibilidad", 14 + 40,
         [](Cond* c) {
             Como<CondLineaVisibilidad>(c)->posicion1 = {1, 2, 3};
             Como<CondLineaVisibilidad>(c)->posicion2 = {4, 5, 6};
         }},
    };
    return casos;
}

// Saves a configured object of every class, checks the size, loads it into a new object that
// saves the same bytes again, and cuts the save at every length: each cut load fails and leaves
// the object unconfigured.
template <class Base, class Registro, class Caso>
void CompruebaClases(const std::vector<Caso>& casos, Base* (*crea)(const char*))
{
    ASSERT_EQ(casos.size(), Registro::GetNumClases());
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.clase);
        std::unique_ptr<Base> original(crea(caso.clase));
        ASSERT_NE(original, nullptr);
        EXPECT_EQ(Graba(*original), Bytes{0});  // unconfigured: one byte
        caso.rellena(original.get());
        // Read, as a successful reader leaves it.
        original->inicializado = 1;
        const Bytes b = Graba(*original);
        EXPECT_EQ(b.size(), caso.tamano);
        std::unique_ptr<Base> copia(crea(caso.clase));
        ASSERT_EQ(Carga(*copia, b, b.size()), 0);
        EXPECT_TRUE(copia->IsInicializado());
        EXPECT_EQ(Graba(*copia), b);
        for (size_t n = 0; n + 1 < b.size(); ++n) {
            std::unique_ptr<Base> corto(crea(caso.clase));
            const int32_t r = Carga(*corto, b, n);
            if (n == 0) {
                EXPECT_EQ(r, 1);
            } else if (r == 0) {
                ADD_FAILURE() << "a save cut at " << n << " loaded";
            }
            EXPECT_FALSE(corto->IsInicializado()) << n;
        }
    }
}

TEST(ScriptSerializa, EveryOperationSavesItsBlockAndLoadsItBack)
{
    CompruebaClases<Oper, RegistroOper>(CasosOper(), &RegistroOper::CreaPorNombre);
}

TEST(ScriptSerializa, EveryConditionSavesItsBlockAndLoadsItBack)
{
    CompruebaClases<Cond, RegistroCond>(CasosCond(), &RegistroCond::CreaPorNombre);
}

TEST(ScriptSerializa, TheCommonStateOfAConditionTravelsWithIt)
{
    CondMisionNoAbortada c;
    c.inicializado = 1;
    c.soloHastaPrimerTrue = 1;
    c.negada = 1;
    c.cumplida = 1;
    c.ticksParaTrue = 25;
    c.contador = 4;
    c.resultado = 1;
    const Bytes b = Graba(c);
    EXPECT_EQ(b, (Bytes{1, 1, 1, 1, 1, 25, 0, 0, 0, 4, 0, 0, 0, 1}));
    CondMisionNoAbortada copia;
    ASSERT_EQ(Carga(copia, b, b.size()), 0);
    EXPECT_EQ(copia.ticksParaTrue, 25);
    EXPECT_EQ(copia.contador, 4);
    EXPECT_EQ(copia.negada, 1);
    // An unconfigured load starts from the reset state.
    CondMisionNoAbortada vacia;
    vacia.negada = 1;
    vacia.ticksParaTrue = 9;
    ASSERT_EQ(Carga(vacia, Bytes{0}, 1), 0);
    EXPECT_EQ(vacia.negada, 0);
    EXPECT_EQ(vacia.ticksParaTrue, 1);
}

TEST(ScriptSerializa, ABriefingMessageIsAPresenceWordALengthAndTheBytes)
{
    OperNotificaBriefing o;
    o.inicializado = 1;
    o.mensaje = CopiaTextoScript("----");
    EXPECT_EQ(Graba(o), (Bytes{1, 1, 1, 0, 0, 0, 5, 0, 0, 0, '-', '-', '-', '-', 0}));
    OperNotificaBriefing sinMensaje;
    sinMensaje.inicializado = 1;
    EXPECT_EQ(Graba(sinMensaje), (Bytes{1, 1, 0, 0, 0, 0}));
}

TEST(ScriptSerializa, DamagedTextsFailTheLoad)
{
    const struct {
        const char* caso;
        Bytes bytes;
    } kCasos[] = {
        {"length 0", {1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"no closing zero", {1, 1, 1, 0, 0, 0, 4, 0, 0, 0, '-', '-', '-', '-'}},
        {"length past the data", {1, 1, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, '-', 0}},
    };
    for (const auto& c : kCasos) {
        OperNotificaBriefing o;
        EXPECT_EQ(Carga(o, c.bytes, c.bytes.size()), 1) << c.caso;
        EXPECT_FALSE(o.IsInicializado());
        EXPECT_EQ(o.mensaje, nullptr);
    }
}

TEST(ScriptSerializa, AnEventListCountMustBeBackedByItsArrays)
{
    // count, received this check, all needed, then the identifiers' presence word.
    const struct {
        const char* caso;
        Bytes bloque;
    } kCasos[] = {
        {"identifiers missing", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1}},
        {"received flags missing", {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0}},
        {"a negative count", {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 1, 0, 0, 0}},
        {"a count past the data", {0, 0, 0, 0x10, 0, 0, 1, 0, 0, 0, 1, 2, 3, 4}},
    };
    for (const auto& c : kCasos) {
        Bytes b = {1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
        b.insert(b.end(), c.bloque.begin(), c.bloque.end());
        CondListaEventos lista;
        EXPECT_EQ(Carga(lista, b, b.size()), 1) << c.caso;
        EXPECT_FALSE(lista.IsInicializado());
        EXPECT_TRUE(lista.eventos.empty());
        EXPECT_TRUE(lista.recibidos.empty());
    }
    // An empty list needs no arrays.
    Bytes vacia = {1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    CondListaEventos lista;
    EXPECT_EQ(Carga(lista, vacia, vacia.size()), 0);
    EXPECT_TRUE(lista.IsInicializado());
}

TEST(ScriptSerializa, TheLocalFlagAndTheScriptGroupNameSurviveALoad)
{
    OperCambiaFlagIntendencia o;
    o.inicializado = 1;
    o.indiceFlag = 0;
    o.flagLocal = 12;
    const Bytes b = Graba(o);
    OperCambiaFlagIntendencia copia;
    ASSERT_EQ(Carga(copia, b, b.size()), 0);
    EXPECT_EQ(copia.flagLocal, 12);

    CondBichosVivosGS c;
    c.inicializado = 1;
    Nombre(c.nombreGrupo, "PATRULLA_NORTE");
    const Bytes bc = Graba(c);
    CondBichosVivosGS leida;
    ASSERT_EQ(Carga(leida, bc, bc.size()), 0);
    EXPECT_STREQ(leida.nombreGrupo, "PATRULLA_NORTE");
}

// References are found again from the names the conditions and operations keep: bichos in the
// running world, script groups through the mission's face.
class MisionPrueba : public ServiciosScript {
public:
    MisionPrueba()
    {
        PonServiciosScript(this);
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        InstalacionJuego::PublicaMundo(&mundo);
        guardia = Nuevo("Guardia");
        caja = Nuevo("Caja");
        mundo.AplicaOperacionesListas();
    }
    ~MisionPrueba() override
    {
        PonServiciosScript(nullptr);
        mundo.Libera();
        InstalacionJuego::PublicaMundo(nullptr);
    }
    Bicho* Nuevo(const char* nombre)
    {
        auto* b = new Bicho;
        EXPECT_EQ(b->Crea(nombre, "ALEMAN", "", nullptr), 0);
        EXPECT_TRUE(mundo.AnadeBicho(b));
        return b;
    }
    int32_t BuscaGrupoScript(const char* nombre) override { return std::string(nombre) == "PATRULLA_NORTE" ? 4 : -1; }
    Mundo mundo;
    Bicho* guardia = nullptr;
    Bicho* caja = nullptr;
};

TEST(ScriptSerializa, ReferencesAreFoundByNameWhenTheRulesStartNeverLoaded)
{
    MisionPrueba mision;
    CondBichoMuerto muerto;
    muerto.inicializado = 1;
    Nombre(muerto.nombreBicho, "guardia");  // names are found whatever their case
    const Bytes b = Graba(muerto);
    CondBichoMuerto leida;
    ASSERT_EQ(Carga(leida, b, b.size()), 0);
    EXPECT_EQ(leida.bicho.Get(), nullptr);
    leida.Vincula();
    EXPECT_EQ(leida.bicho.Get(), mision.guardia);

    CondBichosEnBichos enBichos;
    Nombre(enBichos.nombreObjeto, "Guardia");
    Nombre(enBichos.nombreContenedor, "Caja");
    enBichos.modoGrupoObjetos = 1;
    enBichos.Revincula();
    EXPECT_EQ(enBichos.objeto.Get(), nullptr);  // a group, not a name
    EXPECT_EQ(enBichos.contenedor.Get(), mision.caja);

    OperInsEnInventario ins;
    ins.nombreContenedor = CopiaTextoScript("Caja");
    ins.nombreObjeto = CopiaTextoScript("Nadie");
    ins.Vincula();
    EXPECT_EQ(ins.contenedor.Get(), mision.caja);
    EXPECT_EQ(ins.objeto.Get(), nullptr);

    CondBichosVivosGS vivos;
    Nombre(vivos.nombreGrupo, "PATRULLA_NORTE");
    vivos.Vincula();
    EXPECT_EQ(vivos.grupoScript, 4);
}

TEST(ScriptSerializa, OnlyEventConditionsListenToEvents)
{
    for (uint32_t i = 0; i < RegistroCond::GetNumClases(); ++i) {
        std::unique_ptr<Cond> c(RegistroCond::CreaPorNombre(RegistroCond::GetNombrePorIndice(i)));
        const std::string nombre = RegistroCond::GetNombrePorIndice(i);
        EXPECT_EQ(c->QuiereEventos(), nombre == "CondEvento" || nombre == "CondListaEventos") << nombre;
    }
}

}  // namespace
