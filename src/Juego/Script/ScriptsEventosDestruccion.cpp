#include "Juego/Script/ScriptsEventosDestruccion.h"

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Script/EntornoScript.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

const char* const NOMBRES[NUM_TIPOS_EVENTO_SCRIPT] = {
    "DESTRUCCION_LOGICA", "DESTRUCCION_GRAFICA",      "DESTRUCCION_MAPA", "SUSTITUCION_YUV",
    "CREA_EXPLOSION",     "LANZA_EVENTO_INTENDENCIA", "FIJAR_CAMARA"};

uint32_t Clave(const NodoDatos* nodo, const char* tag)
{
    char texto[32] = {};
    nodo->GetCadena(tag, texto, sizeof texto, "");
    return CodigoCuatroLetras(texto);
}

int32_t Escenario(const NodoDatos* nodo)
{
    char nombre[32] = {};
    nodo->GetCadena("ESCENARIO", nombre, sizeof nombre, "");
    return nombre[0] != '\0' ? GetEntornoScript().GetNumEscenario(nombre) : -1;
}

void Tres(const NodoDatos* nodo, const char* tag, float salida[3])
{
    const NodoDatos* h = nodo->GetHijo(tag);
    for (int32_t i = 0; i < 3; ++i) {
        const NodoDatos* e = h != nullptr ? h->GetHijoIndice(i) : nullptr;
        salida[i] = e != nullptr ? e->ValorFloat() : 0.0f;
    }
}

int32_t Entero(const NodoDatos* nodo, const char* tag, int32_t defecto)
{
    const NodoDatos* h = nodo->GetHijo(tag);
    return h != nullptr ? h->ValorInt() : defecto;
}

}  // namespace

int32_t GetTipoEventoScript(const char* nombre)
{
    if (nombre == nullptr) return -1;
    for (int32_t i = 0; i < NUM_TIPOS_EVENTO_SCRIPT; ++i)
        if (IgualesSinMayusculas(nombre, NOMBRES[i])) return i;
    return -1;
}

std::unique_ptr<EventoScript> EventoScript::Crea(const NodoDatos* nodo)
{
    if (nodo == nullptr) return nullptr;
    char nombre[32] = {};
    nodo->GetCadena("TIPO", nombre, sizeof nombre, "");
    const int32_t tipo = GetTipoEventoScript(nombre);
    if (tipo < 0) return nullptr;
    auto e = std::make_unique<EventoScript>();
    e->tipo = tipo;
    e->tick = Entero(nodo, "TICK", 0);
    EntornoScript& entorno = GetEntornoScript();
    switch (tipo) {
    case EVS_DESTRUCCION_LOGICA:
    case EVS_DESTRUCCION_GRAFICA:
    case EVS_LANZA_EVENTO_INTENDENCIA: e->clave = Clave(nodo, "FLI"); break;
    case EVS_DESTRUCCION_MAPA: {
        e->escenario = Escenario(nodo);
        char elemento[32] = {};
        nodo->GetCadena("NOMBRE", elemento, sizeof elemento, "");
        e->indice = entorno.GetIndiceGraficoEscenario(e->escenario, elemento);
        e->activar = nodo->GetBool("ACTIVAR", false);
        break;
    }
    case EVS_SUSTITUCION_YUV:
        e->escenario = Escenario(nodo);
        e->indice = Entero(nodo, "ID", 0);
        break;
    case EVS_CREA_EXPLOSION:
        Tres(nodo, "POSICION", e->posicion);
        e->escenario = Escenario(nodo);
        e->conSonido = nodo->GetBool("CON_SONIDO", false);
        e->poligono = entorno.GetPoligonoEscenario(e->escenario, e->posicion);
        break;
    case EVS_FIJAR_CAMARA:
        e->escenario = Escenario(nodo);
        e->duracion = Entero(nodo, "DURACION", 0);
        e->tembleque = nodo->GetBool("TEMBLEQUE", false);
        e->zoom = nodo->GetFloat("ZOOM_FIJAR_CAMARA", 1.0f);
        e->indiceCamara = Entero(nodo, "INDICE_CAMARA_FIJADA", 0);
        Tres(nodo, "POS_FIJAR_CAMARA", e->posCamara);
        break;
    default: break;
    }
    return e;
}

void EventoScript::Ejecuta(const int32_t* tabla) const
{
    EntornoScript& entorno = GetEntornoScript();
    switch (tipo) {
    case EVS_DESTRUCCION_LOGICA: entorno.AplicaDestrozoLogico(clave); break;
    case EVS_DESTRUCCION_GRAFICA: entorno.AplicaDestrozoGrafico(clave); break;
    case EVS_DESTRUCCION_MAPA: entorno.CambiaGraficoEscenario(escenario, indice, activar); break;
    case EVS_SUSTITUCION_YUV: entorno.ActivaVariante(escenario, indice); break;
    case EVS_CREA_EXPLOSION: entorno.CreaExplosion(posicion, poligono, conSonido, escenario); break;
    case EVS_LANZA_EVENTO_INTENDENCIA: LanzaEventoIntendencia(clave); break;
    case EVS_FIJAR_CAMARA: {
        float punto[3] = {posCamara[0], posCamara[1], posCamara[2]};
        if (tembleque && tabla != nullptr) {
            const uint32_t t = entorno.GetTickMision();
            punto[0] += static_cast<float>(tabla[(t - 128u) % 256u]);
            punto[1] += static_cast<float>(tabla[t % 256u]);
        }
        entorno.FijaCamara(escenario, posCamara, punto, indiceCamara, zoom);
        break;
    }
    default: break;
    }
}

void ScriptsEventosDestruccion::Libera()
{
    scripts.clear();
    cargado = false;
}

int32_t ScriptsEventosDestruccion::Lee(const NodoDatos* nodo)
{
    if (cargado) scripts.clear();
    generador.Siembra("SCRIPTS");
    for (int32_t& t : tembleque) t = generador.Siguiente() % 9 - 4;
    const int32_t n = nodo != nullptr ? nodo->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* hijo = nodo->GetHijoIndice(i);
        const NodoDatos* lista = hijo != nullptr ? hijo->GetHijo("LISTA_EVENTOS") : nullptr;
        if (lista == nullptr) continue;
        auto s = std::make_unique<ScriptDestruccion>();
        s->clave = Clave(hijo, "FLI");
        for (int32_t k = 0; k < lista->GetNumHijos(); ++k)
            if (auto e = EventoScript::Crea(lista->GetHijoIndice(k))) s->eventos.push_back(std::move(e));
        scripts.push_back(std::move(s));
    }
    cargado = true;
    return 0;
}

void ScriptsEventosDestruccion::LanzaScripts(uint32_t clave)
{
    for (auto& s : scripts)
        if (s->clave == clave) {
            s->activo = true;
            s->terminado = false;
            s->contador = 0;
        }
}

void ScriptsEventosDestruccion::PasoScript(ScriptDestruccion& s)
{
    for (size_t k = 0; k < s.eventos.size();) {
        const EventoScript& e = *s.eventos[k];
        if (static_cast<uint32_t>(s.contador) < static_cast<uint32_t>(e.tick)) {
            ++k;
            continue;
        }
        e.Ejecuta(tembleque);
        if (static_cast<uint32_t>(s.contador) + static_cast<uint32_t>(e.tick) >= static_cast<uint32_t>(e.duracion))
            s.eventos.erase(s.eventos.begin() + static_cast<std::ptrdiff_t>(k));
        else
            ++k;
    }
    s.terminado = s.eventos.empty();
    // The tick count is read as unsigned, as above: a count loaded at its top wraps.
    s.contador = static_cast<int32_t>(static_cast<uint32_t>(s.contador) + 1u);
}

void ScriptsEventosDestruccion::Actualiza()
{
    for (size_t i = 0; i < scripts.size();) {
        ScriptDestruccion& s = *scripts[i];
        if (s.activo) PasoScript(s);
        if (s.activo && s.terminado)
            scripts.erase(scripts.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

const ScriptDestruccion* ScriptsEventosDestruccion::GetScript(int32_t i) const
{
    return i >= 0 && i < GetNumScripts() ? scripts[static_cast<size_t>(i)].get() : nullptr;
}

int32_t ScriptsEventosDestruccion::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    // The smallest saved script and entry, to check counts against the bytes left.
    constexpr uint64_t MIN_SCRIPT = 4 + 4 + 1 + 1 + 4, MIN_EVENTO = 4 * 4 + 4 + 4 + 1 + 12 + 1 + 8 + 12 + 4 + 4 + 1;
    int32_t n = GetNumScripts();
    if (GrabaCargaValor(direccion, &n, flujo) != 0) return 1;
    if (direccion == CARGA) {
        if (n < 0 || uint64_t(n) * MIN_SCRIPT > flujo->GetRestantes()) return 1;
        scripts.clear();
        for (int32_t i = 0; i < n; ++i) scripts.push_back(std::make_unique<ScriptDestruccion>());
    }
    for (auto& s : scripts) {
        int32_t m = static_cast<int32_t>(s->eventos.size());
        if (GrabaCargaValor(direccion, &s->clave, flujo) != 0 || GrabaCargaValor(direccion, &s->contador, flujo) != 0 ||
            GrabaCargaValor(direccion, &s->activo, flujo) != 0 ||
            GrabaCargaValor(direccion, &s->terminado, flujo) != 0 || GrabaCargaValor(direccion, &m, flujo) != 0)
            return 1;
        if (direccion == CARGA) {
            if (m < 0 || uint64_t(m) * MIN_EVENTO > flujo->GetRestantes()) return 1;
            for (int32_t k = 0; k < m; ++k) s->eventos.push_back(std::make_unique<EventoScript>());
        }
        for (auto& e : s->eventos) {
            Vector3D p{e->posicion[0], e->posicion[1], e->posicion[2]};
            Vector3D c{e->posCamara[0], e->posCamara[1], e->posCamara[2]};
            if (GrabaCargaValor(direccion, &e->tipo, flujo) != 0 || GrabaCargaValor(direccion, &e->tick, flujo) != 0 ||
                GrabaCargaValor(direccion, &e->duracion, flujo) != 0 ||
                GrabaCargaValor(direccion, &e->escenario, flujo) != 0 ||
                GrabaCargaValor(direccion, &e->clave, flujo) != 0 ||
                GrabaCargaValor(direccion, &e->indice, flujo) != 0 ||
                GrabaCargaValor(direccion, &e->activar, flujo) != 0 || GrabaCargaVector(direccion, &p, flujo) != 0 ||
                GrabaCargaValor(direccion, &e->conSonido, flujo) != 0 ||
                GrabaCargaPoligono(direccion, &e->poligono, flujo) != 0 ||
                GrabaCargaVector(direccion, &c, flujo) != 0 ||
                GrabaCargaValor(direccion, &e->indiceCamara, flujo) != 0 ||
                GrabaCargaValor(direccion, &e->zoom, flujo) != 0 ||
                GrabaCargaValor(direccion, &e->tembleque, flujo) != 0)
                return 1;
            if (direccion == CARGA && (e->tipo < 0 || e->tipo >= NUM_TIPOS_EVENTO_SCRIPT)) return 1;
            e->posicion[0] = p.x, e->posicion[1] = p.y, e->posicion[2] = p.z;
            e->posCamara[0] = c.x, e->posCamara[1] = c.y, e->posCamara[2] = c.z;
        }
    }
    bool sembrado = generador.IsSembrado();
    uint32_t estado = generador.GetEstado();
    if (GrabaCargaValor(direccion, &sembrado, flujo) != 0) return 1;
    if (sembrado && GrabaCargaValor(direccion, &estado, flujo) != 0) return 1;
    if (direccion == CARGA && sembrado) generador.Restaura(estado);
    return 0;
}
