#include "Juego/Script/Regla.h"

#include <cstdio>
#include <cstring>

#include "Juego/Registros/GrabaCargaParte.h"
#include "Juego/Registros/Registros.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr const char* NOMBRE_POR_DEFECTO = "<SIN NOMBRE>";
// A class name as data write it: at most 39 characters.
constexpr int32_t TAM_CLASE_DATOS = 40;

const RegistroClases<Cond>* g_registroCond = nullptr;
const RegistroClases<Oper>* g_registroOper = nullptr;

// An element of a list of "CONDICIONES" or "OPERACIONES": its class name and its node.
struct ElementoRegla {
    char clase[TAM_CLASE_DATOS] = {};
    const NodoDatos* parametros = nullptr;
};

ElementoRegla LeeElemento(const NodoDatos* elemento)
{
    ElementoRegla e;
    if (!elemento) return e;
    if (const NodoDatos* clase = elemento->GetHijoIndice(0)) clase->ValorCadena(e.clase, sizeof e.clase);
    e.parametros = elemento->GetHijoIndice(1);
    return e;
}

}  // namespace

void PonRegistrosRegla(const RegistroClases<Cond>* condiciones, const RegistroClases<Oper>* operaciones)
{
    g_registroCond = condiciones;
    g_registroOper = operaciones;
}

const RegistroClases<Cond>& GetRegistroCondRegla()
{
    return g_registroCond ? *g_registroCond : RegistroCond::Registro();
}
const RegistroClases<Oper>& GetRegistroOperRegla()
{
    return g_registroOper ? *g_registroOper : RegistroOper::Registro();
}

Regla::Regla() { std::snprintf(nombre, sizeof nombre, "%s", NOMBRE_POR_DEFECTO); }

Regla::~Regla() { Libera(); }

void Regla::Libera()
{
    condiciones.clear();
    operaciones.clear();
    operacionesNo.clear();
    cargada = 0;
}

int32_t Regla::Lee(const NodoDatos* nodo)
{
    if (cargada) Libera();
    activa = 1;
    soloUnaVez = 0;
    tipoAndOr = TIPO_AND;
    numCumplidas = vecesEjecutada = 0;
    std::snprintf(nombre, sizeof nombre, "%s", NOMBRE_POR_DEFECTO);
    bool fallo = nodo == nullptr;
    if (nodo) {
        if (nodo->GetHijo("NOMBRE")) nodo->GetCadena("NOMBRE", nombre, sizeof nombre, NOMBRE_POR_DEFECTO);
        // Both words compared with their exact case; any other text leaves the defaults.
        char tipo[6] = {};
        nodo->GetCadena("TIPOANDOR", tipo, sizeof tipo, "");
        if (std::strcmp(tipo, "OR") == 0) tipoAndOr = TIPO_OR;
        char cuando[100] = {};
        nodo->GetCadena("CUANDOEJECUTAR", cuando, sizeof cuando, "");
        soloUnaVez = std::strcmp(cuando, "SOLOLAPRIMERAVEZ") == 0 ? 1 : 0;
        fallo = LeeCondiciones(nodo->GetHijo("CONDICIONES")) != 0;
        // Once a reading failed, the operations are still made but no longer read.
        if (LeeOperaciones(nodo->GetHijo("OPERACIONES"), operaciones, !fallo) != 0) fallo = true;
        if (const NodoDatos* no = nodo->GetHijo("OPERACIONES_CUANDO_NO_SE_CUMPLE"); no && !fallo)
            fallo = LeeOperaciones(no, operacionesNo, true) != 0;
    }
    if (condiciones.empty() || operaciones.empty() || fallo) activa = 0;
    cargada = 1;
    return activa ? 0 : 1;
}

int32_t Regla::LeeCondiciones(const NodoDatos* lista)
{
    const int32_t n = lista ? lista->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        const ElementoRegla e = LeeElemento(lista->GetHijoIndice(i));
        std::unique_ptr<Cond> cond(GetRegistroCondRegla().CreaPorNombre(e.clase));
        // A class that cannot be made fails as a condition that cannot be read.
        if (!cond) return 1;
        Cond* leida = cond.get();
        condiciones.push_back(std::move(cond));
        if (leida->Lee(e.parametros) != 0) return 1;
    }
    return 0;
}

int32_t Regla::LeeOperaciones(const NodoDatos* lista, std::vector<std::unique_ptr<Oper>>& destino, bool leer)
{
    const int32_t n = lista ? lista->GetNumHijos() : 0;
    int32_t fallo = 0;
    for (int32_t i = 0; i < n; ++i) {
        const ElementoRegla e = LeeElemento(lista->GetHijoIndice(i));
        std::unique_ptr<Oper> oper(GetRegistroOperRegla().CreaPorNombre(e.clase));
        if (!oper) {
            fallo = 1;
            continue;
        }
        Oper* leida = oper.get();
        destino.push_back(std::move(oper));
        if (leer && !fallo && leida->Lee(e.parametros) != 0) fallo = 1;
    }
    return fallo;
}

void Regla::Inicia()
{
    if (!IsActiva()) return;
    for (auto& c : condiciones)
        if (c) c->Vincula();
    for (auto& o : operaciones)
        if (o) o->Vincula();
}

void Regla::Actualiza()
{
    if (!IsActiva()) return;
    // Every condition is checked on every tick: none is skipped because another decided.
    for (auto& c : condiciones)
        if (c) c->Evalua();
    Decide();
}

void Regla::Decide()
{
    if (!IsActiva()) return;
    numCumplidas = 0;
    for (auto& c : condiciones)
        if (c && c->cumplida) ++numCumplidas;
    const bool cumple = tipoAndOr == TIPO_OR ? numCumplidas != 0 : numCumplidas == condiciones.size();
    if (cumple) {
        ++vecesEjecutada;
        for (auto& o : operaciones)
            if (o) o->Ejecuta();
        if (soloUnaVez) activa = 0;
    } else {
        for (auto& o : operacionesNo)
            if (o) o->Ejecuta();
    }
}

void Regla::RecibeEvento(int32_t codigo, int32_t parametro)
{
    if (!IsActiva()) return;
    for (auto& c : condiciones)
        if (c) c->EntregaEvento(codigo, parametro);
}

void Regla::NotificaMuerte(Bicho* bicho)
{
    if (!IsActiva()) return;
    for (auto& c : condiciones)
        if (c) c->NotificaMuerte(bicho);
}

void Regla::NotificaObjetoMetido(Bicho* objeto, Bicho* contenedor)
{
    if (!IsActiva()) return;
    for (auto& c : condiciones)
        if (c) c->NotificaObjetoMetido(objeto, contenedor);
}

void Regla::NotificaObjetoSacado(Bicho* objeto, Bicho* contenedor)
{
    if (!IsActiva()) return;
    for (auto& c : condiciones)
        if (c) c->NotificaObjetoSacado(objeto, contenedor);
}

void Regla::Termina()
{
    if (!IsActiva()) return;
    for (auto& c : condiciones)
        if (c) c->Revincula();
    for (auto& o : operaciones)
        if (o) o->Revincula();
}

// ---- Saved form ---------------------------------------------------------------------------------

int32_t Regla::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) Libera();
    uint32_t numCond = uint32_t(condiciones.size());
    uint32_t numOper = uint32_t(operaciones.size());
    uint32_t numNo = uint32_t(operacionesNo.size());
    uint8_t leida = cargada;
    int32_t error = GrabaCargaValor(direccion, &leida, flujo) || GrabaCargaValor(direccion, &soloUnaVez, flujo) ||
                    GrabaCargaValor(direccion, &activa, flujo) || GrabaCargaValor(direccion, &tipoAndOr, flujo) ||
                    GrabaCargaValor(direccion, &numCond, flujo) || GrabaCargaValor(direccion, &numOper, flujo) ||
                    GrabaCargaValor(direccion, &numNo, flujo) || GrabaCargaValor(direccion, &numCumplidas, flujo) ||
                    GrabaCargaValor(direccion, &vecesEjecutada, flujo) ||
                    GrabaCargaBytes(flujo, direccion, nombre, sizeof nombre);
    nombre[sizeof nombre - 1] = '\0';
    if (!error) error = GrabaCargaElementos(direccion, numCond, condiciones, GetRegistroCondRegla(), flujo);
    if (!error) error = GrabaCargaElementos(direccion, numOper, operaciones, GetRegistroOperRegla(), flujo);
    if (!error) error = GrabaCargaElementos(direccion, numNo, operacionesNo, GetRegistroOperRegla(), flujo);
    if (error) {
        if (!direccion) Libera();
        return 1;
    }
    if (!direccion) cargada = leida != 0 ? 1 : 0;
    return 0;
}

// Each array: a presence word, then each element by its class name and its block (an element
// whose class cannot be named saves as the empty name, and an empty name loads as no element).
// On load the count must fit the bytes left, each element taking at least the 4 bytes of its
// name's length; the first element that fails stops the array and fails the load.
template <class Base>
int32_t Regla::GrabaCargaElementos(int32_t direccion, uint32_t cuenta, std::vector<std::unique_ptr<Base>>& lista,
                                   const RegistroClases<Base>& registro, FlujoGrabaCarga* flujo)
{
    int32_t presente = cuenta > 0 ? 1 : 0;
    if (GrabaCargaValor(direccion, &presente, flujo)) return 1;
    if (!direccion && (presente ? uint64_t(cuenta) * 4u > flujo->GetRestantes() : cuenta != 0)) return 1;
    if (!presente) return 0;
    auto bloque = [](Base* elemento, int32_t d, FlujoGrabaCarga* f) { return elemento->GrabaCarga(d, f); };
    for (uint32_t i = 0; i < cuenta; ++i) {
        Base* elemento = direccion ? lista[i].get() : nullptr;
        if (GrabaCargaPartePorNombre(registro, direccion, elemento, flujo, bloque)) return 1;
        if (!direccion) lista.emplace_back(elemento);
    }
    return 0;
}
