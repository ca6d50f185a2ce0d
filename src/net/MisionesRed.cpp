#include "net/MisionesRed.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "Juego/Mision/ListaMisiones.h"
#include "Juego/Mision/ProgresoCampana.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"
#include "data/TablaTextos.h"

namespace {

constexpr const char* kTipos[2] = {"COOPERATIVA", "VERSUS"};

// The text of a key, or the default when the key is missing or holds no text. False when the text
// is longer than the limit.
bool Texto(const NodoDatos* nodo, const char* clave, const std::string& defecto, std::string& texto)
{
    const NodoDatos* hijo = nodo != nullptr ? nodo->GetHijo(clave) : nullptr;
    const char* valor = hijo != nullptr ? hijo->ValorTexto() : nullptr;
    if (valor == nullptr) {
        texto = defecto;
        return true;
    }
    if (std::strlen(valor) > MisionesRed::kMaxTexto) return false;
    texto = valor;
    return true;
}

bool NombreSeguro(const std::string& nombre) { return nombre.empty() || IsNombreDatosSeguro(nombre.c_str()); }

}  // namespace

int32_t MisionesRed::Carga()
{
    Libera();
    if (g_GestorFicherosDatos != nullptr) {
        if (FicheroDatos* fichero = g_GestorFicherosDatos->Carga(kFichero, nullptr)) {
            LeeRaiz(fichero->GetRaiz());
            g_GestorFicherosDatos->LiberaFichero(fichero);
        }
    }
    cargado = true;
    return 0;
}

void MisionesRed::LeeRaiz(const NodoDatos* raiz)
{
    misiones.clear();
    int32_t posicion = 0;
    for (const NodoDatos* hijo : HijosListaDatos(raiz)) {
        MisionRed m;
        std::string tipo, htit;
        const bool leida = Texto(hijo, "MIS", "", m.mision) && Texto(hijo, "CAMPAIGN", "", m.campana) &&
                           Texto(hijo, "DIR", m.mision, m.carpeta) && Texto(hijo, "HTIT", "", htit) &&
                           Texto(hijo, "TIPO", "", tipo);
        if (!leida || !NombreSeguro(m.mision) || !NombreSeguro(m.campana) || !NombreSeguro(m.carpeta)) {
            std::fprintf(stderr, "%s: entry %d has a name too long or outside the data folder; refused\n", kFichero,
                         posicion);
            ++posicion;
            continue;
        }
        m.tipo = BuscaTipo(tipo.c_str());
        if (!htit.empty() && g_TablaTextos != nullptr) {
            const char* texto = g_TablaTextos->GetTextoNombre(htit.c_str());
            if (texto != nullptr) m.titulo = texto;
        }
        misiones.push_back(std::move(m));
        ++posicion;
    }
}

void MisionesRed::Libera()
{
    misiones.clear();
    cargado = false;
}

void MisionesRed::ActualizaDisponibles(ProgresoCampana* progreso)
{
    for (MisionRed& m : misiones) {
        m.disponible = false;
        if (progreso == nullptr) continue;
        const ResultadoMision* r = progreso->BuscaMision(m.campana.c_str(), m.carpeta.c_str());
        if (r == nullptr) continue;
        for (int32_t e : r->estado) m.disponible = m.disponible || e == 1;
    }
}

const MisionRed* MisionesRed::GetMision(int32_t indice) const
{
    return indice >= 0 && indice < GetNumMisiones() ? &misiones[indice] : nullptr;
}

const char* MisionesRed::GetTipoTexto(int32_t indice) const
{
    const MisionRed* m = GetMision(indice);
    return m != nullptr ? GetNombreTipo(m->tipo) : nullptr;
}

int32_t MisionesRed::BuscaTipo(const char* nombre)
{
    if (nombre == nullptr) return -1;
    for (int32_t i = 0; i < 2; ++i)
        if (strcasecmp(nombre, kTipos[i]) == 0) return i;
    return -1;
}

const char* MisionesRed::GetNombreTipo(int32_t tipo) { return tipo >= 0 && tipo < 2 ? kTipos[tipo] : nullptr; }
