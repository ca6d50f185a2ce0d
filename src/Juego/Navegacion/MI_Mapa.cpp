#include "Juego/Navegacion/MI_Mapa.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "Juego/Navegacion/EntornoMapaInvasion.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "platform/Plataforma.h"

namespace {

// The bytes one edge takes in the saved block.
constexpr uint32_t TAM_ARISTA_GUARDADA = TAM_NOMBRE_RUTA_ARISTA + 4 * 4;

__attribute__((format(printf, 1, 2))) void Informa(const char* formato, ...)
{
    char texto[256];
    va_list args;
    va_start(args, formato);
    std::vsnprintf(texto, sizeof texto, formato, args);
    va_end(args);
    plataforma::SalidaDepuracion(texto);
}

// The text of a key, or `porDefecto` when the key is absent.
std::string TextoHijo(const NodoDatos* dato, const char* clave, const char* porDefecto)
{
    const NodoDatos* hijo = dato != nullptr ? dato->GetHijo(clave) : nullptr;
    if (hijo == nullptr) return porDefecto;
    if (const char* texto = hijo->ValorTexto()) return texto;
    char buffer[256] = {};
    hijo->ValorCadena(buffer, sizeof buffer);
    return buffer;
}

}  // namespace

// ---- AristaMapa -----------------------------------------------------------------------------------

void AristaMapa::CopiaNombreRuta(char* destino) const { std::memcpy(destino, nombreRuta, sizeof nombreRuta); }

Bicho* AristaMapa::GetObjetoPaso(int32_t direccion) const
{
    if (objeto == nullptr || direccion != 1 || entorno == nullptr) return objeto;
    Bicho* otro = entorno->GetPuertaOtroLado(objeto);
    return otro != nullptr ? otro : objeto;
}

bool AristaMapa::IsTransitable(int32_t direccion) const
{
    if (direccion != 0 && direccion != 1) return false;
    if ((flags & (1u << direccion)) == 0) return false;
    if (objeto == nullptr || entorno == nullptr) return true;
    if (entorno->GetTipoCompor(objeto) != TIPO_COMPOR_ALAMBRADA) return true;
    if (entorno->IsAlambradaRota(objeto)) return true;
    return (flags & (1u << (direccion + 2))) != 0;
}

void AristaMapa::SubeContador()
{
    if (contador >= 0 && contador < CONTADOR_ARISTA_MAXIMO) ++contador;
}

void AristaMapa::BajaContador()
{
    if (contador > 0) --contador;
}

void AristaMapa::QuitaPaso()
{
    objeto = nullptr;
    posiciones.reset();
    numPosiciones = 0;
    std::memset(nombreRuta, 0, sizeof nombreRuta);
    flags &= ~(ARISTA_ALAMBRADA_IDA | ARISTA_ALAMBRADA_VUELTA);
    tipoPaso = TIPO_PASO_PLANO;
}

// ---- MI_Mapa: reading ---------------------------------------------------------------------------------

int32_t MI_Mapa::Lee(const NodoDatos* seccion)
{
    Libera();
    if (seccion == nullptr) {
        cargado = 1;
        return 0;
    }
    const NodoDatos* listaNodos = seccion->GetHijo("NODOS");
    const NodoDatos* listaAristas = seccion->GetHijo("ARISTAS");
    if (listaNodos == nullptr || listaAristas == nullptr) {
        Informa("Invasion map: the section has no \"%s\"\n", listaNodos == nullptr ? "NODOS" : "ARISTAS");
        return 1;
    }
    const int32_t cuentaNodos = listaNodos->GetNumHijos();
    const int32_t cuentaAristas = listaAristas->GetNumHijos();
    if (cuentaNodos > 0) {
        nodos.reset(new (std::nothrow) NodoMapa[cuentaNodos]);
        if (!nodos) return 1;
        numNodos = static_cast<uint32_t>(cuentaNodos);
    }
    if (cuentaAristas > 0) {
        aristas.reset(new (std::nothrow) AristaMapa[cuentaAristas]);
        if (!aristas) {
            Libera();
            return 1;
        }
        numAristas = static_cast<uint32_t>(cuentaAristas);
    }
    int32_t fallo = 0;
    for (uint32_t i = 0; i < numNodos; ++i) {
        if (LeeNodo(listaNodos->GetHijoIndice(static_cast<int32_t>(i)), nodos[i]) != 0) {
            Informa("Invasion map: node %u cannot be read\n", i);
            fallo = 1;
        }
    }
    for (uint32_t i = 0; i < numAristas; ++i) {
        if (LeeArista(listaAristas->GetHijoIndice(static_cast<int32_t>(i)), aristas[i]) != 0) {
            Informa("Invasion map: edge %u cannot be read\n", i);
            fallo = 1;
        }
    }
    cargado = fallo == 0 ? 1 : 0;
    return fallo;
}

int32_t MI_Mapa::LeeNodo(const NodoDatos* dato, NodoMapa& nodo)
{
    nodo.id = -1;
    nodo.poligono = nullptr;
    nodo.aristas.Vacia();
    if (dato == nullptr) return 1;
    nodo.nombre = TextoHijo(dato, "TOKEN", "");
    const std::string escenario = TextoHijo(dato, "ESC", "EXTERIOR");
    float p[3] = {};
    dato->GetVector3("POS", p, 0.0f, 0.0f, 0.0f);
    nodo.posicion = Vector3D{p[0], p[1], p[2]};
    nodo.id = dato->GetInt("ID", -1);
    const int32_t numero = entorno != nullptr ? entorno->GetNumEscenario(escenario.c_str()) : -1;
    if (numero >= 0) nodo.poligono = entorno->GetPoligonoBajoPunto(numero, nodo.posicion);
    return nodo.id == -1 || nodo.poligono == nullptr ? 1 : 0;
}

int32_t MI_Mapa::LeeArista(const NodoDatos* dato, AristaMapa& arista)
{
    arista.QuitaPaso();
    arista.entorno = entorno;
    arista.id = -1;
    arista.flags = 0;
    arista.nodos[0] = arista.nodos[1] = nullptr;
    if (dato == nullptr) return 1;
    arista.nombre = TextoHijo(dato, "TOKEN", "");
    NodoMapa* a = BuscaNodo(dato->GetInt("NODO_A", -1));
    if (a == nullptr) return 1;
    arista.nodos[0] = a;
    NodoMapa* b = BuscaNodo(dato->GetInt("NODO_B", -1));
    if (b == nullptr) return 1;
    arista.nodos[1] = b;
    if (a != b) {
        arista.contador = 0;
        a->aristas.Anade(&arista);
        b->aristas.Anade(&arista);
        if (dato->GetBool("IDA", true)) arista.flags |= ARISTA_IDA;
        if (dato->GetBool("VUELTA", true)) arista.flags |= ARISTA_VUELTA;
    }
    arista.id = dato->GetInt("ID", -1);
    return arista.id == -1 ? 1 : 0;
}

int32_t MI_Mapa::CompruebaAristas(const NodoDatos* seccion)
{
    const NodoDatos* lista = seccion != nullptr ? seccion->GetHijo("ARISTAS") : nullptr;
    if (lista == nullptr) {
        if (numAristas == 0 && seccion == nullptr) return 0;
        Informa("Invasion map: the section has no \"%s\"\n", "ARISTAS");
        return 1;
    }
    if (lista->GetNumHijos() != static_cast<int32_t>(numAristas)) {
        Informa("Invasion map: \"%s\" holds %d entries, not the edges read\n", "ARISTAS", lista->GetNumHijos());
        return 1;
    }
    int32_t fallo = 0;
    for (uint32_t i = 0; i < numAristas; ++i)
        if (LeeTransfer(lista->GetHijoIndice(static_cast<int32_t>(i)), aristas[i]) != 0) fallo = 1;
    return fallo;
}

int32_t MI_Mapa::LeeTransfer(const NodoDatos* dato, AristaMapa& arista)
{
    arista.QuitaPaso();
    if (dato == nullptr) return 0;
    const std::string transfer = TextoHijo(dato, "TRANSFER", "");
    if (!transfer.empty()) {
        arista.objeto = entorno != nullptr ? entorno->BuscaBicho(transfer.c_str()) : nullptr;
        if (arista.objeto != nullptr) arista.tipoPaso = TIPO_PASO_TRANSFER;
        return 0;
    }
    std::string alambrada = TextoHijo(dato, "ALAMBRADA_IDA", "");
    uint32_t bit = ARISTA_ALAMBRADA_IDA;
    if (alambrada.empty()) {
        alambrada = TextoHijo(dato, "ALAMBRADA_VUELTA", "");
        bit = ARISTA_ALAMBRADA_VUELTA;
    }
    if (!alambrada.empty()) {
        arista.objeto = entorno != nullptr ? entorno->BuscaBicho(alambrada.c_str()) : nullptr;
        if (arista.objeto != nullptr) {
            arista.tipoPaso = TIPO_PASO_ALAMBRADA;
            arista.flags |= bit;
        }
        return 0;
    }
    if (const NodoDatos* lista = dato->GetHijo("POSICIONES")) {
        const int32_t n = lista->GetNumHijos();
        if (n <= 0) return 0;
        arista.posiciones.reset(new (std::nothrow) Posicion*[n]());
        if (!arista.posiciones) return 0;
        arista.numPosiciones = static_cast<uint32_t>(n);
        bool alguna = false;
        for (int32_t i = 0; i < n; ++i) {
            const NodoDatos* hijo = lista->GetHijoIndice(i);
            std::string nombre;
            if (hijo != nullptr) {
                if (const char* t = hijo->ValorTexto()) nombre = t;
            }
            arista.posiciones[i] =
                entorno != nullptr && !nombre.empty() ? entorno->BuscaPosicion(nombre.c_str()) : nullptr;
            alguna = alguna || arista.posiciones[i] != nullptr;
        }
        if (alguna) arista.tipoPaso = TIPO_PASO_POSICIONES;
        return 0;
    }
    const std::string ruta = TextoHijo(dato, "RUTA", "");
    if (ruta.empty()) return 0;
    if (ruta.size() >= TAM_NOMBRE_RUTA_ARISTA) {
        Informa("Invasion map: the route name \"%s\" is longer than 31 characters\n", ruta.c_str());
        return 1;
    }
    std::memcpy(arista.nombreRuta, ruta.c_str(), ruta.size());
    arista.tipoPaso = TIPO_PASO_RUTA;
    return 0;
}

// ---- MI_Mapa: saving ----------------------------------------------------------------------------------

namespace {

struct AristaGuardada {
    char nombreRuta[TAM_NOMBRE_RUTA_ARISTA] = {};
    int32_t contador = 0;
    uint32_t flags = 0;
    int32_t tipoPaso = 0;
    uint32_t numPosiciones = 0;
};

int32_t GrabaCargaArista(int32_t direccion, AristaGuardada& g, FlujoGrabaCarga* flujo)
{
    return GrabaCargaBytes(flujo, direccion, g.nombreRuta, TAM_NOMBRE_RUTA_ARISTA) ||
           GrabaCargaValor(direccion, &g.contador, flujo) || GrabaCargaValor(direccion, &g.flags, flujo) ||
           GrabaCargaValor(direccion, &g.tipoPaso, flujo) || GrabaCargaValor(direccion, &g.numPosiciones, flujo);
}

}  // namespace

int32_t MI_Mapa::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    uint32_t cuenta = numAristas;
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return 1;
    if (direccion != CARGA) {
        for (uint32_t i = numAristas; i-- > 0;) {
            const AristaMapa& a = aristas[i];
            AristaGuardada g;
            std::memcpy(g.nombreRuta, a.nombreRuta, sizeof g.nombreRuta);
            g.nombreRuta[TAM_NOMBRE_RUTA_ARISTA - 1] = '\0';
            g.contador = a.contador;
            g.flags = a.flags;
            g.tipoPaso = a.tipoPaso;
            g.numPosiciones = a.numPosiciones;
            if (GrabaCargaArista(direccion, g, flujo) != 0) return 1;
        }
        return 0;
    }
    if (cuenta != numAristas) return 1;
    if (uint64_t(cuenta) * TAM_ARISTA_GUARDADA > flujo->GetRestantes()) return 1;
    std::vector<AristaGuardada> leidas(cuenta);
    for (uint32_t i = numAristas; i-- > 0;) {
        AristaGuardada& g = leidas[i];
        const AristaMapa& a = aristas[i];
        if (GrabaCargaArista(direccion, g, flujo) != 0) return 1;
        // A route name of 32 characters has no room for its end: refused, as in the mission.
        if (std::memchr(g.nombreRuta, 0, sizeof g.nombreRuta) == nullptr) return 1;
        if (g.contador < CONTADOR_ARISTA_BLOQUEADA || g.contador > CONTADOR_ARISTA_MAXIMO) return 1;
        if ((g.flags & ~ARISTA_FLAGS_CONOCIDOS) != 0) return 1;
        if (g.tipoPaso < TIPO_PASO_PLANO || g.tipoPaso > TIPO_PASO_RUTA) return 1;
        // A passage through an object needs the object the reload found.
        if ((g.tipoPaso == TIPO_PASO_TRANSFER || g.tipoPaso == TIPO_PASO_ALAMBRADA) && a.objeto == nullptr) return 1;
        if (g.numPosiciones != a.numPosiciones) return 1;
    }
    for (uint32_t i = 0; i < numAristas; ++i) {
        AristaMapa& a = aristas[i];
        const AristaGuardada& g = leidas[i];
        std::memset(a.nombreRuta, 0, sizeof a.nombreRuta);
        std::memcpy(a.nombreRuta, g.nombreRuta, std::strlen(g.nombreRuta));
        a.contador = g.contador;
        a.flags = g.flags;
        a.tipoPaso = g.tipoPaso;
    }
    return 0;
}

// ---- MI_Mapa: the rest ---------------------------------------------------------------------------------

void MI_Mapa::ActualizaContadores()
{
    for (uint32_t i = 0; i < numAristas; ++i) aristas[i].BajaContador();
}

void MI_Mapa::Libera()
{
    for (uint32_t i = 0; i < numNodos; ++i) nodos[i].aristas.Vacia();
    aristas.reset();
    numAristas = 0;
    nodos.reset();
    numNodos = 0;
    cargado = 0;
}

NodoMapa* MI_Mapa::BuscaNodo(int32_t id) const
{
    for (uint32_t i = numNodos; i-- > 0;)
        if (nodos[i].id == id) return &nodos[i];
    return nullptr;
}

AristaMapa* MI_Mapa::BuscaArista(int32_t id) const
{
    for (uint32_t i = numAristas; i-- > 0;)
        if (aristas[i].id == id) return &aristas[i];
    return nullptr;
}

NodoMapa* MI_Mapa::BuscaNodo(const char* nombre) const
{
    if (nombre == nullptr) return nullptr;
    for (uint32_t i = numNodos; i-- > 0;)
        if (nodos[i].nombre == nombre) return &nodos[i];
    return nullptr;
}

AristaMapa* MI_Mapa::BuscaArista(const char* nombre) const
{
    if (nombre == nullptr) return nullptr;
    for (uint32_t i = numAristas; i-- > 0;)
        if (aristas[i].nombre == nombre) return &aristas[i];
    return nullptr;
}

const char* MI_Mapa::BuscaNodoCercano(const Bicho* bicho) const
{
    if (bicho == nullptr || entorno == nullptr) return nullptr;
    return BuscaNodoCercano(entorno->GetPosicionBicho(bicho), entorno->GetPoligonoBicho(bicho));
}

const char* MI_Mapa::BuscaNodoCercano(const Vector3D& p, const PoligonoMapa* suelo) const
{
    if (suelo == nullptr || entorno == nullptr) return nullptr;
    const int32_t escenario = entorno->GetEscenarioPoligono(suelo);
    const NodoMapa* mejor = nullptr;
    float mejorDistancia = 0.0f;
    for (uint32_t i = 0; i < numNodos; ++i) {
        const NodoMapa& n = nodos[i];
        if (n.nombre.empty() || n.poligono == nullptr || entorno->GetEscenarioPoligono(n.poligono) != escenario)
            continue;
        const float dx = n.posicion.x - p.x;
        const float dy = n.posicion.y - p.y;
        const float d = dx * dx + dy * dy;
        if (mejor == nullptr || d < mejorDistancia) {
            mejor = &n;
            mejorDistancia = d;
        }
    }
    return mejor != nullptr ? mejor->nombre.c_str() : nullptr;
}

bool MI_Mapa::BloqueaArista(const char* nombre)
{
    AristaMapa* a = BuscaArista(nombre);
    if (a != nullptr) a->Bloquea();
    return a != nullptr;
}

bool MI_Mapa::BloqueaArista(int32_t id)
{
    AristaMapa* a = BuscaArista(id);
    if (a != nullptr) a->Bloquea();
    return a != nullptr;
}

namespace {

bool BloqueaAristasDe(NodoMapa* nodo)
{
    if (nodo == nullptr) return false;
    CIteradorLista<AristaMapa*> it;
    for (it.Inicia(&nodo->aristas, true); !it.IsFinal(); it.Avanza())
        if (AristaMapa* a = it.Actual()) a->Bloquea();
    it.Termina();
    return true;
}

}  // namespace

bool MI_Mapa::BloqueaAristasNodo(const char* nombre) { return BloqueaAristasDe(BuscaNodo(nombre)); }

bool MI_Mapa::BloqueaAristasNodo(int32_t id) { return BloqueaAristasDe(BuscaNodo(id)); }
