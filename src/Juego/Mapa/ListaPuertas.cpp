#include "Juego/Mapa/ListaPuertas.h"

#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Mapa/GestoresMapaMundo.h"
#include "base/CompararTextos.h"
#include "data/NodoDatos.h"

namespace {

const char* const NOMBRES_FLAGS[] = {
    "CANDADA", "CERRADA_CON_LLAVE", "ELECTRIFICABLE", "ELECTRIFICADA", "BLOQUEADA", "EMPIEZA_ABIERTA", "INUTILIZADA",
};

std::string TextoDe(const NodoDatos* nodo)
{
    char texto[MAX_NOMBRE_LISTA_PUERTAS + 1] = {};
    nodo->ValorCadena(texto, MAX_NOMBRE_LISTA_PUERTAS + 1);
    texto[MAX_NOMBRE_LISTA_PUERTAS] = '\0';
    return texto;
}

int32_t LeeFlags(const NodoDatos* lista)
{
    int32_t flags = 0;
    if (lista == nullptr) return 0;
    for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
        const NodoDatos* hijo = lista->GetHijoIndice(i);
        if (hijo == nullptr) continue;
        const std::string texto = TextoDe(hijo);
        for (int32_t bit = 0; bit < 7; ++bit) {
            if (IgualesSinMayusculas(texto.c_str(), NOMBRES_FLAGS[bit])) flags |= 1 << bit;
        }
    }
    return flags;
}

}  // namespace

int32_t ListaPuertas::Lee(const NodoDatos* nodo)
{
    Libera();
    leida = 0;
    if (nodo != nullptr) {
        LeePuertas(nodo->GetHijo("PUERTAS"));
        if (const NodoDatos* lista = nodo->GetHijo("VALLAS_ELECTRIFICADAS"); lista != nullptr) {
            for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
                if (const NodoDatos* hijo = lista->GetHijoIndice(i); hijo != nullptr) vallas.push_back(TextoDe(hijo));
            }
        }
    }
    leida = 1;
    return 0;
}

int32_t ListaPuertas::LeePuertas(const NodoDatos* lista)
{
    puertas.clear();
    if (lista == nullptr) return 0;
    int32_t resultado = 0;
    puertas.resize(static_cast<size_t>(lista->GetNumHijos()));
    for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
        const NodoDatos* hijo = lista->GetHijoIndice(i);
        const NodoDatos* token = hijo != nullptr ? hijo->GetHijo("TOKEN") : nullptr;
        if (token == nullptr) {
            resultado = 1;
            continue;
        }
        EntradaPuerta& e = puertas[static_cast<size_t>(i)];
        e.conNombre = true;
        e.nombre = TextoDe(token);
        e.flags = LeeFlags(hijo->GetHijo("FLAGS"));
    }
    return resultado;
}

bool ListaPuertas::IsVallaElectrificada(const char* nombre) const
{
    for (const std::string& v : vallas) {
        if (IgualesSinMayusculas(v.c_str(), nombre)) return true;
    }
    return false;
}

void ListaPuertas::Libera()
{
    puertas.clear();
    vallas.clear();
}

int32_t GetFlagPuertaPorNombre(const ListaPuertas* lista, int32_t* flags, const char* nombre)
{
    int32_t encontrados = 0;
    if (lista != nullptr) {
        for (const EntradaPuerta& e : lista->puertas) {
            if (e.conNombre && IgualesSinMayusculas(e.nombre.c_str(), nombre)) {
                encontrados = e.flags;
                break;
            }
        }
    }
    if (flags != nullptr) *flags = encontrados;
    return encontrados;
}

namespace {

class LectorListaPuertas : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override
    {
        auto* lista = new ListaPuertas;
        PonListaPuertasMundo(mundo, lista);
        return lista->Lee(seccion);
    }
};

}  // namespace

LectorSeccionMundo& GetLectorListaPuertas()
{
    static LectorListaPuertas lector;
    return lector;
}
