#include "Juego/Script/ScriptDeGrupo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Script/CriterioSeleccion.h"
#include "Juego/Script/EntornoScript.h"
#include "Juego/Script/GrupoScript.h"
#include "Juego/Script/LectoresScript.h"
#include "Juego/Script/ServiciosScript.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

const char* const PALABRAS[NUM_ORDENES_GRUPO] = {"GOTO",
                                                 "GOSUB",
                                                 ":",
                                                 "//",
                                                 "RETURN",
                                                 "ESPERAR_TIEMPO",
                                                 "ESPERAR_INFINITO",
                                                 "ESPERAR_CONDICION",
                                                 "LANZAR_SCRIPT",
                                                 "FINALIZAR_SCRIPT",
                                                 "LANZAR_EVENTO",
                                                 "ON_GOTO",
                                                 "ON_GOSUB",
                                                 "FIN",
                                                 "BREAKPOINT",
                                                 "GLOG",
                                                 "ACTIVA_FLAGS",
                                                 "DESACTIVA_FLAGS",
                                                 "ENGANCHA_VISOR_EN_BICHO",
                                                 "CENTRA_VISOR_EN_POS",
                                                 "DESENGANCHA_VISOR",
                                                 "SET_FORMATO_VISORES",
                                                 "SET_ZOOM_VISOR",
                                                 "SET_NEXT_CAMARA_VISOR",
                                                 "SET_PREV_CAMARA_VISOR",
                                                 "SET_FLAG_INTENDENCIA",
                                                 "NOTIFICA_APLICACION",
                                                 "ELIMINA_ON_GOTOGOSUB"};

bool IsSeparador(const NodoDatos* nodo)
{
    const char* t = nodo != nullptr ? nodo->ValorTexto() : nullptr;
    return t != nullptr && nodo->GetNumHijos() == 0 && std::strcmp(t, "!") == 0;
}

void CopiaTexto(const NodoDatos* nodo, char* destino)
{
    const char* t = nodo != nullptr && nodo->ValorTexto() != nullptr ? nodo->ValorTexto() : "";
    const size_t n = strnlen(t, TAM_NOMBRE_SCRIPT - 1);
    std::memcpy(destino, t, n);
    destino[n] = '\0';
}

bool IsSaltoTipo(int32_t t) { return t == ORDEN_GOTO || t == ORDEN_GOSUB || t == ORDEN_ON_GOTO || t == ORDEN_ON_GOSUB; }

}  // namespace

const char* GetPalabraOrdenGrupo(int32_t tipo)
{
    return tipo >= 0 && tipo < NUM_ORDENES_GRUPO ? PALABRAS[tipo] : "DESCONOCIDA";
}

int32_t BuscaOrdenGrupo(const char* palabra)
{
    if (palabra == nullptr) return -1;
    for (int32_t i = 0; i < NUM_ORDENES_GRUPO; ++i)
        if (IgualesSinMayusculas(palabra, PALABRAS[i])) return i;
    return -1;
}

OrdenGrupo::OrdenGrupo() = default;
OrdenGrupo::~OrdenGrupo() = default;

int32_t OrdenGrupo::Resuelve() { return criterio ? criterio->Resuelve() : 0; }

ScriptDeGrupo::ScriptDeGrupo() = default;
ScriptDeGrupo::~ScriptDeGrupo() = default;

void ScriptDeGrupo::Libera()
{
    ordenes.clear();
    valido = false;
    profundidad = 0;
}

int32_t ScriptDeGrupo::Inicializa(GrupoScript* g, const NodoDatos* nodo)
{
    Libera();
    grupo = g;
    contadorDisparosMata = 0;
    const NodoDatos* lista = nodo != nullptr ? nodo->GetHijo("ORDENES") : nullptr;
    if (lista == nullptr) return 1;
    std::vector<int32_t> inicios;
    const int32_t numTokens = lista->GetNumHijos();
    for (int32_t t = 0; t < numTokens; ++t)
        if (IsSeparador(lista->GetHijoIndice(t))) inicios.push_back(t);
    const int32_t n = static_cast<int32_t>(inicios.size());
    for (int32_t i = 0; i < n; ++i) {
        const int32_t primero = inicios[static_cast<size_t>(i)] + 1;
        const int32_t fin = i + 1 < n ? inicios[static_cast<size_t>(i) + 1] : numTokens;
        auto orden = std::make_unique<OrdenGrupo>();
        if (LeeOrden(lista, primero, fin - primero, *orden) != 0) {
            Libera();
            return 1;
        }
        ordenes.push_back(std::move(orden));
    }
    auto fin = std::make_unique<OrdenGrupo>();
    fin->tipo = ORDEN_FIN;
    ordenes.push_back(std::move(fin));

    // Labels: each named once; every jump to the order after its label.
    for (int32_t i = 0; i < n; ++i) {
        const OrdenGrupo& a = *ordenes[static_cast<size_t>(i)];
        if (a.tipo != ORDEN_ETIQUETA) continue;
        for (int32_t j = i + 1; j < n; ++j)
            if (ordenes[static_cast<size_t>(j)]->tipo == ORDEN_ETIQUETA &&
                IgualesSinMayusculas(a.etiqueta, ordenes[static_cast<size_t>(j)]->etiqueta)) {
                DiagnosticoScript("ERR: group script of %s: the label %s is defined twice\n",
                                  grupo != nullptr ? grupo->GetNombre() : "", a.etiqueta);
                Libera();
                return 1;
            }
    }
    for (auto& o : ordenes) {
        if (!IsSaltoTipo(o->tipo)) continue;
        for (int32_t j = 0; j < n && o->destino < 0; ++j)
            if (ordenes[static_cast<size_t>(j)]->tipo == ORDEN_ETIQUETA &&
                IgualesSinMayusculas(o->etiqueta, ordenes[static_cast<size_t>(j)]->etiqueta))
                o->destino = j + 1;
        if (o->destino < 0) {
            DiagnosticoScript("ERR: group script of %s: no label %s\n", grupo != nullptr ? grupo->GetNombre() : "",
                              o->etiqueta);
            Libera();
            return 1;
        }
    }
    contadorDisparosMata = 0;
    if (const NodoDatos* c = nodo->GetHijo("CONTADOR_DISPAROS_MATA")) contadorDisparosMata = c->ValorInt();
    valido = true;
    return 0;
}

int32_t ScriptDeGrupo::LeeOrden(const NodoDatos* lista, int32_t primero, int32_t cuenta, OrdenGrupo& o)
{
    const char* nombreGrupo = grupo != nullptr ? grupo->GetNombre() : "";
    char contexto[96];
    std::snprintf(contexto, sizeof contexto, "SCRIPT_DE_GRUPO of %s", nombreGrupo);
    auto operando = [&](int32_t k) { return k + 1 < cuenta ? lista->GetHijoIndice(primero + 1 + k) : nullptr; };
    const char* palabra = cuenta > 0 ? lista->GetHijoIndice(primero)->ValorTexto() : nullptr;
    o.tipo = BuscaOrdenGrupo(palabra);
    if (o.tipo < 0) {
        DiagnosticoScript("ERR: %s: unknown order %s\n", contexto, palabra != nullptr ? palabra : "");
        return 1;
    }
    auto falta = [&](int32_t operandos) {
        if (cuenta - 1 >= operandos) return false;
        DiagnosticoScript("ERR: %s: %s lacks an operand\n", contexto, PALABRAS[o.tipo]);
        return true;
    };
    const int32_t indiceGrupo = grupo != nullptr ? grupo->GetIndice() : -1;
    switch (o.tipo) {
    case ORDEN_GOTO:
    case ORDEN_GOSUB:
    case ORDEN_ON_GOTO:
    case ORDEN_ON_GOSUB:
        if (falta(1)) return 1;
        CopiaTexto(operando(0), o.etiqueta);
        return operando(1) != nullptr ? LeeCondicionGrupo(operando(1), true, o.condicion, contexto) : 0;
    case ORDEN_ETIQUETA:
    case ORDEN_GLOG:
    case ORDEN_SET_FLAG_INTENDENCIA:
    case ORDEN_NOTIFICA_APLICACION:
    case ORDEN_ELIMINA_ON_GOTOGOSUB:
        if (falta(1)) return 1;
        CopiaTexto(operando(0), o.etiqueta);
        return 0;
    case ORDEN_ESPERAR_TIEMPO:
        if (falta(1)) return 1;
        o.ticks = operando(0)->ValorInt();
        return 0;
    case ORDEN_ESPERAR_CONDICION:
        if (falta(1)) return 1;
        if (LeeCondicionGrupo(operando(0), true, o.condicion, contexto) != 0) return 1;
        if (!o.condicion) {
            DiagnosticoScript("ERR: %s: ESPERAR_CONDICION without a condition\n", contexto);
            return 1;
        }
        return 0;
    case ORDEN_LANZAR_SCRIPT: {
        if (falta(1)) return 1;
        char nombre[TAM_NOMBRE_SCRIPT];
        CopiaTexto(operando(0), nombre);
        o.indiceScript = grupo != nullptr ? grupo->BuscaScript(nombre) : -1;
        if (o.indiceScript < 0) {
            DiagnosticoScript("ERR: %s: LANZAR_SCRIPT names no script of the group (%s)\n", contexto, nombre);
            return 1;
        }
        if (operando(1) != nullptr &&
            CriterioSeleccion::Lee(operando(1), true, o.criterio, "SCRIPT_DE_GRUPO", nombreGrupo) != 0)
            return 1;
        if (const NodoDatos* opciones = operando(2)) {
            o.usarCriselbiScriptSino = opciones->GetBool("USAR_CRISELBI_SCRIPT_SINO", false);
            o.ejecutarATodaCosta = opciones->GetBool("EJECUTAR_SCRIPT_A_TODA_COSTA", false);
        }
        return 0;
    }
    case ORDEN_FINALIZAR_SCRIPT:
        if (falta(1)) return 1;
        if (CriterioSeleccion::Lee(operando(0), true, o.criterio, "SCRIPT_DE_GRUPO", nombreGrupo) != 0) return 1;
        if (!o.criterio) {
            DiagnosticoScript("ERR: %s: FINALIZAR_SCRIPT without a selection criterion\n", contexto);
            return 1;
        }
        return 0;
    case ORDEN_LANZAR_EVENTO: {
        if (falta(1)) return 1;
        o.codigo = CodigoCuatroLetras(operando(0)->ValorTexto());
        return 0;
    }
    case ORDEN_ACTIVA_FLAGS:
    case ORDEN_DESACTIVA_FLAGS:
        if (falta(1)) return 1;
        return LeeFlagsGrupo(operando(0), o.flags, contexto, indiceGrupo);
    case ORDEN_ENGANCHA_VISOR_EN_BICHO: {
        if (falta(2)) return 1;
        o.visor = operando(0)->ValorInt();
        CopiaTexto(operando(1), o.etiqueta);
        o.bicho = BuscaBichoScript(o.etiqueta);
        if (o.bicho == nullptr) {
            DiagnosticoScript("ERR: %s: no bicho %s\n", contexto, o.etiqueta);
            return 1;
        }
        return 0;
    }
    case ORDEN_CENTRA_VISOR_EN_POS:
        if (falta(2)) return 1;
        o.visor = operando(0)->ValorInt();
        return LeePosicionEscenario(operando(1), true, o.pos, true);
    case ORDEN_DESENGANCHA_VISOR:
    case ORDEN_SET_NEXT_CAMARA_VISOR:
    case ORDEN_SET_PREV_CAMARA_VISOR:
        if (falta(1)) return 1;
        o.visor = operando(0)->ValorInt();
        return 0;
    case ORDEN_SET_FORMATO_VISORES:
        if (falta(1)) return 1;
        o.formato = operando(0)->ValorInt();
        return 0;
    case ORDEN_SET_ZOOM_VISOR:
        if (falta(2)) return 1;
        o.visor = operando(0)->ValorInt();
        o.zoom = operando(1)->ValorFloat();
        return 0;
    default: return 0;
    }
}

int32_t ScriptDeGrupo::Avanza(int32_t i)
{
    const int32_t n = GetNumOrdenes();
    if (n == 0) return 0;
    EntornoScript& entorno = GetEntornoScript();
    for (int32_t pasos = 0; pasos < MAX_PASOS; ++pasos) {
        if (i < 0 || i >= n) i = n - 1;
        const OrdenGrupo& o = *ordenes[static_cast<size_t>(i)];
        switch (o.tipo) {
        case ORDEN_GOTO: i = o.condicion && !o.condicion->IsCumplida() ? i + 1 : o.destino; break;
        case ORDEN_GOSUB:
            if (o.condicion && !o.condicion->IsCumplida()) {
                ++i;
            } else if (profundidad >= MAX_PILA) {
                DiagnosticoScript("ERR: group script of %s: GOSUB past %d calls is refused\n",
                                  grupo != nullptr ? grupo->GetNombre() : "", MAX_PILA);
                ++i;
            } else {
                Apila(i);
                i = o.destino;
            }
            break;
        case ORDEN_ETIQUETA:
        case ORDEN_COMENTARIO: ++i; break;
        case ORDEN_RETURN: {
            const int32_t vuelta = Desapila();
            if (vuelta < 0)
                ++i;
            else
                i = IsEspera(vuelta) ? vuelta : vuelta + 1;
            break;
        }
        case ORDEN_ENGANCHA_VISOR_EN_BICHO:
            entorno.EnganchaVisor(o.visor, o.bicho);
            ++i;
            break;
        case ORDEN_CENTRA_VISOR_EN_POS:
            entorno.CentraVisor(o.visor, o.pos);
            ++i;
            break;
        case ORDEN_DESENGANCHA_VISOR:
            entorno.DesenganchaVisor(o.visor);
            ++i;
            break;
        case ORDEN_SET_FORMATO_VISORES:
            entorno.SetFormatoVisores(o.formato);
            ++i;
            break;
        case ORDEN_SET_ZOOM_VISOR:
            entorno.SetZoomVisor(o.visor, o.zoom);
            ++i;
            break;
        case ORDEN_SET_NEXT_CAMARA_VISOR:
        case ORDEN_SET_PREV_CAMARA_VISOR:
            entorno.CamaraVisor(o.tipo == ORDEN_SET_NEXT_CAMARA_VISOR);
            ++i;
            break;
        default: return i;
        }
    }
    DiagnosticoScript("ERR: group script of %s loops with no order for the group; it stops\n",
                      grupo != nullptr ? grupo->GetNombre() : "");
    return n - 1;
}

int32_t ScriptDeGrupo::Siguiente(int32_t i) { return Avanza(i >= GetNumOrdenes() - 1 ? i : i + 1); }

void ScriptDeGrupo::Apila(int32_t i)
{
    if (profundidad < MAX_PILA) pila[profundidad++] = i;
}

int32_t ScriptDeGrupo::Desapila()
{
    if (profundidad == 0) {
        DiagnosticoScript("ERR: group script of %s: RETURN without a call is refused\n",
                          grupo != nullptr ? grupo->GetNombre() : "");
        return -1;
    }
    return pila[--profundidad];
}

int32_t ScriptDeGrupo::DisparaManejador(int32_t i, int32_t reanudar)
{
    const OrdenGrupo* o = GetOrden(i);
    if (o == nullptr) return reanudar;
    if (o->tipo == ORDEN_ON_GOSUB) {
        if (profundidad >= MAX_PILA) {
            DiagnosticoScript("ERR: group script of %s: ON_GOSUB past %d calls is refused\n",
                              grupo != nullptr ? grupo->GetNombre() : "", MAX_PILA);
            return reanudar;
        }
        Apila(reanudar);
    }
    return o->destino;
}

const OrdenGrupo* ScriptDeGrupo::GetOrden(int32_t i) const
{
    return i >= 0 && i < GetNumOrdenes() ? ordenes[static_cast<size_t>(i)].get() : nullptr;
}

bool ScriptDeGrupo::IsSalto(int32_t i) const
{
    const OrdenGrupo* o = GetOrden(i);
    return o != nullptr && IsSaltoTipo(o->tipo);
}

bool ScriptDeGrupo::IsEspera(int32_t i) const
{
    const OrdenGrupo* o = GetOrden(i);
    return o != nullptr &&
           (o->tipo == ORDEN_ESPERAR_TIEMPO || o->tipo == ORDEN_ESPERAR_INFINITO || o->tipo == ORDEN_ESPERAR_CONDICION);
}

CondicionGrupo* ScriptDeGrupo::GetCondicion(int32_t i) const
{
    const OrdenGrupo* o = GetOrden(i);
    if (o == nullptr) return nullptr;
    if (o->tipo == ORDEN_ESPERAR_CONDICION || o->tipo == ORDEN_ON_GOTO || o->tipo == ORDEN_ON_GOSUB)
        return o->condicion.get();
    return nullptr;
}

int32_t ScriptDeGrupo::Resuelve()
{
    int32_t r = 0;
    for (auto& o : ordenes)
        if (const int32_t e = o->Resuelve(); r == 0) r = e;
    return r;
}

int32_t ScriptDeGrupo::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t guardada[MAX_PILA];
    int32_t prof = profundidad;
    std::memcpy(guardada, pila, sizeof guardada);
    if (GrabaCargaValor(direccion, &contadorDisparosMata, flujo) != 0 || GrabaCargaValor(direccion, &prof, flujo) != 0)
        return 1;
    for (int32_t& v : guardada)
        if (GrabaCargaValor(direccion, &v, flujo) != 0) return 1;
    if (direccion == GRABA) return 0;
    if (prof < 0 || prof > MAX_PILA) return 1;
    for (int32_t k = 0; k < prof; ++k)
        if (guardada[k] < 0 || guardada[k] >= GetNumOrdenes()) return 1;
    profundidad = prof;
    std::memcpy(pila, guardada, sizeof guardada);
    return 0;
}
