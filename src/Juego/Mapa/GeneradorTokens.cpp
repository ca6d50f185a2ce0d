#include "Juego/Mapa/GeneradorTokens.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "Juego/Mapa/GestoresMapaMundo.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"
#include "platform/Plataforma.h"

namespace {

// The fewest bytes a saved counter takes: the prefix's length word and the value.
constexpr uint64_t BYTES_MINIMOS_CONTADOR = 8;

// The prefix as it is kept: at most its first 26 characters.
void CopiaPrefijo(char* destino, const char* prefijo)
{
    std::memset(destino, 0, TAM_NOMBRE_TOKEN);
    std::memcpy(destino, prefijo, strnlen(prefijo, MAX_PREFIJO_TOKEN));
}

}  // namespace

int32_t GeneradorTokens::Inicializa()
{
    Vacia();
    iniciado = 1;
    return 0;
}

void GeneradorTokens::Libera()
{
    Vacia();
    iniciado = 0;
}

void GeneradorTokens::Vacia()
{
    if (contadores.GetIteradores() > 0) return;
    contadores.VaciaLiberando();
    nuevos.VaciaLiberando();
}

void GeneradorTokens::RecogeNuevos()
{
    if (contadores.GetIteradores() > 0) return;
    while (nuevos.GetCuenta() > 0) {
        NodoAnillo* n = nuevos.GetPrimero();
        if (!contadores.Anade(CLista<ContadorToken*>::Valor(n))) return;
        nuevos.QuitaNodo(n);
    }
}

ContadorToken* GeneradorTokens::Busca(const char* prefijo)
{
    char clave[TAM_NOMBRE_TOKEN];
    CopiaPrefijo(clave, prefijo);
    for (CLista<ContadorToken*>* lista : {&contadores, &nuevos})
        for (NodoAnillo* n = lista->GetPrimero(); n != lista->GetCabeza(); n = n->siguiente) {
            ContadorToken* c = CLista<ContadorToken*>::Valor(n);
            if (std::strcmp(c->prefijo, clave) == 0) return c;
        }
    return nullptr;
}

int32_t GeneradorTokens::GeneraNombre(char* nombre, const char* prefijo)
{
    if (nombre == nullptr) return 1;
    nombre[0] = '\0';
    if (prefijo == nullptr || prefijo[0] == '\0') return 1;
    RecogeNuevos();
    ContadorToken* c = Busca(prefijo);
    if (c == nullptr) {
        c = new (std::nothrow) ContadorToken;
        if (c == nullptr) return 1;
        CopiaPrefijo(c->prefijo, prefijo);
        // While the counters are walked the new one waits aside, and joins them afterwards.
        CLista<ContadorToken*>& destino = contadores.GetIteradores() > 0 ? nuevos : contadores;
        if (!destino.Anade(c)) {
            delete c;
            return 1;
        }
    }
    if (c->contador < 0 || c->contador == INT32_MAX) return 1;
    char texto[64];
    const int n = std::snprintf(texto, sizeof texto, "%s%05d", c->prefijo, static_cast<int>(c->contador));
    if (n < 0 || n >= TAM_NOMBRE_TOKEN) {
        char linea[128];
        std::snprintf(linea, sizeof linea, "Tokens: a name of the prefix %s would pass %d characters; refused\n",
                      c->prefijo, TAM_NOMBRE_TOKEN - 1);
        plataforma::SalidaDepuracion(linea);
        return 1;
    }
    std::memcpy(nombre, texto, static_cast<size_t>(n) + 1);
    ++c->contador;
    return 0;
}

int32_t GeneradorTokens::Graba(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    if (!direccion) return Carga(flujo);
    // Saving reads the generator and changes nothing in it, whatever the stream answers.
    uint8_t marca = iniciado;
    if (GrabaCargaValor(1, &marca, flujo)) return 1;
    if (!iniciado) return 0;
    int32_t numero = GetNumContadores();
    if (GrabaCargaValor(1, &numero, flujo)) return 1;
    for (CLista<ContadorToken*>* lista : {&contadores, &nuevos})
        for (NodoAnillo* n = lista->GetPrimero(); n != lista->GetCabeza(); n = n->siguiente) {
            ContadorToken* c = CLista<ContadorToken*>::Valor(n);
            char prefijo[TAM_NOMBRE_TOKEN];
            std::memcpy(prefijo, c->prefijo, sizeof prefijo);
            if (GrabaCargaNombre(1, prefijo, flujo) || GrabaCargaValor(1, &c->contador, flujo)) return 1;
        }
    return 0;
}

int32_t GeneradorTokens::Carga(FlujoGrabaCarga* flujo)
{
    Vacia();
    iniciado = 0;
    uint8_t marca = 0;
    if (GrabaCargaValor(0, &marca, flujo)) return 1;
    if (!marca) return 0;
    int32_t numero = 0;
    if (GrabaCargaValor(0, &numero, flujo)) return 1;
    if (numero > 0 && static_cast<uint64_t>(numero) > flujo->GetRestantes() / BYTES_MINIMOS_CONTADOR) return 1;
    for (int32_t i = 0; i < numero; ++i) {
        ContadorToken leido;
        if (GrabaCargaNombre(0, leido.prefijo, flujo) || GrabaCargaValor(0, &leido.contador, flujo) ||
            leido.contador < 0) {
            Vacia();
            return 1;
        }
        // Two saved prefixes that agree in their kept characters are one counter: the higher
        // value goes on, so that no name is given twice.
        if (ContadorToken* c = Busca(leido.prefijo)) {
            if (leido.contador > c->contador) c->contador = leido.contador;
            continue;
        }
        auto* c = new (std::nothrow) ContadorToken;
        if (c == nullptr) {
            Vacia();
            return 1;
        }
        CopiaPrefijo(c->prefijo, leido.prefijo);
        c->contador = leido.contador;
        if (!contadores.Anade(c)) {
            delete c;
            Vacia();
            return 1;
        }
    }
    iniciado = 1;
    return 0;
}

int32_t LectorGeneradorTokens::Lee(Mundo& mundo, const NodoDatos*)
{
    auto* generador = new (std::nothrow) GeneradorTokens;
    if (generador == nullptr || generador->Inicializa() != 0) {
        delete generador;
        return 1;
    }
    PonGeneradorTokensMundo(mundo, generador);
    return 0;
}

int32_t GeneraNombreMundo(char* nombre, const char* prefijo)
{
    GeneradorTokens* generador = GetGeneradorTokensMundo();
    if (generador == nullptr) {
        if (nombre != nullptr) nombre[0] = '\0';
        return 1;
    }
    return generador->GeneraNombre(nombre, prefijo);
}
