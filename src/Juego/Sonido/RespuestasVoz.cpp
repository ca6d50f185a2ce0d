#include "Juego/Sonido/RespuestasVoz.h"

#include <algorithm>
#include <string>

#include "Juego/Sonido/ServiciosAudio.h"
#include "base/CompararTextos.h"
#include "data/Configuracion.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"
#include "data/SistemaFicheros.h"
#include "platform/Plataforma.h"
#include "sound/GestorDatosSonido.h"
#include "sound/GestorMusica.h"
#include "sound/GestorSndFis.h"

const char* const RespuestasVoz::NOMBRES_VOCES[NUM_VOCES] = {"COMANDO",
                                                             "FRANCOTIRADOR",
                                                             "LANCHERO",
                                                             "ARTIFICIERO",
                                                             "CONDUCTOR",
                                                             "ESPIA",
                                                             "MIRELDA",
                                                             "RATERO",
                                                             "CHUSMA",
                                                             "HOLVE",
                                                             "GHURKA",
                                                             "LAMA",
                                                             "CAPITAN_SUBMARINO",
                                                             "CORONEL_KWAI",
                                                             "NAUFRAGO",
                                                             "PILOTO_HIDROAVION",
                                                             "TRIPULANTE_SUBMARINO"};

const char* const RespuestasVoz::NOMBRES_EVENTOS[NUM_EVENTOS] = {
    "SELECCION", "MOVIMIENTO", "EMPEZAR",         "NEGACION", "ORDEN_CUMPLIDA",
    "HERIDO",    "MUERTO",     "MUERTO_BUCEANDO", "ESFUERZO", "NO_MAS_PESO"};

namespace {

const char* const MODOS[RespuestasVoz::NUM_MODOS] = {"NORMAL", "PRECAVIDO"};
const char* const TIPOS[RespuestasVoz::NUM_TIPOS] = {"SIMPLE", "MULTIPLE"};
constexpr int32_t PANTALLA_FICHEROS_A = 10;
constexpr int32_t PANTALLA_FICHEROS_B = 11;
constexpr float VOLUMEN_FRASE = 0.75f;

struct FilaFrase {
    int32_t clave;
    const char* codigos[5];
};

// Key 5 stands before key 4.
const FilaFrase FRASES[RespuestasVoz::NUM_FRASES] = {{0, {"TO01", "TO02", "TO03"}},
                                                     {1, {"SMTO"}},
                                                     {2, {"SMAC"}},
                                                     {3, {"ESE1", "ESE2", "ESE3"}},
                                                     {5, {"ESMA"}},
                                                     {4, {"ESVA"}},
                                                     {6, {"MIE1", "MIE2", "MIE3"}},
                                                     {7, {"LARE"}},
                                                     {8, {"PUC2", "PUC3"}},
                                                     {9, {"PFC1", "PFC2", "PFC3", "PFC4", "PFC5"}},
                                                     {10, {"PEC1", "PEC2", "PEC3"}},
                                                     {11, {"PHC1", "PHC2", "PHC3"}}};

// A name of the file that is not taken, with the voice and event it was listed under.
void AvisaNombre(int32_t voz, int32_t evento, const char* nombre, const char* motivo)
{
    std::string aviso = RespuestasVoz::FICHERO;
    aviso += ": ";
    aviso += RespuestasVoz::NOMBRES_VOCES[voz];
    aviso += " ";
    aviso += RespuestasVoz::NOMBRES_EVENTOS[evento];
    aviso += ": the name \"";
    aviso += nombre;
    aviso += "\" ";
    aviso += motivo;
    aviso += "; refused\n";
    plataforma::SalidaDepuracion(aviso.c_str());
}

}  // namespace

void RespuestasVoz::Limpia()
{
    Libera();
    eventoActual = EVENTO_NINGUNO;
    bichoActual = nullptr;
    respuestaActual = 0;
    tipoActual = 0;
    cuenta = 0;
    for (int32_t i = 0; i < NUM_FRASES; ++i) {
        frases[i] = FraseVoz();
        frases[i].clave = FRASES[i].clave;
        for (const char* c : FRASES[i].codigos)
            if (c != nullptr) frases[i].codigos[frases[i].cuenta++] = GestorDatosSonido::Codigo(c);
    }
}

void RespuestasVoz::Libera()
{
    for (auto& v : tabla)
        for (auto& e : v)
            for (auto& m : e)
                for (auto& t : m)
                    for (ListaRespuestas& l : t.listas) l = ListaRespuestas();
    for (uint8_t& t : tieneRespuestas) t = 0;
}

void RespuestasVoz::Carga()
{
    if (g_GestorFicherosDatos == nullptr) return;
    FicheroDatos* f = g_GestorFicherosDatos->Carga(FICHERO, nullptr);
    if (f == nullptr) return;
    CargaDeRaiz(f->GetRaiz());
    g_GestorFicherosDatos->LiberaFichero(f);
}

void RespuestasVoz::CargaDeRaiz(const NodoDatos* raiz)
{
    if (raiz == nullptr) return;
    ServiciosAudio& s = GetServiciosAudio();
    const int32_t n = s.GetNumIdentidades();
    const char* anterior = nullptr;
    for (int32_t i = 0; i < n; ++i) {
        const char* nombre = s.GetNombreIdentidad(i);
        if (nombre == nullptr) continue;
        const bool repetida = anterior != nullptr && IgualesSinMayusculas(nombre, anterior);
        anterior = nombre;
        if (repetida) continue;
        const int32_t voz = s.GetVozIdentidad(i);
        if (voz < 0 || voz >= NUM_VOCES) continue;
        if (const NodoDatos* nodo = raiz->GetHijo(nombre)) LeeVoz(nodo, voz);
    }
}

void RespuestasVoz::LeeVoz(const NodoDatos* nodoVoz, int32_t voz)
{
    for (int32_t e = 0; e < NUM_EVENTOS; ++e) {
        const NodoDatos* ne = nodoVoz->GetHijo(NOMBRES_EVENTOS[e]);
        for (int32_t m = 0; ne != nullptr && m < NUM_MODOS; ++m) {
            const NodoDatos* nm = ne->GetHijo(MODOS[m]);
            for (int32_t t = 0; nm != nullptr && t < NUM_TIPOS; ++t) {
                const NodoDatos* nt = nm->GetHijo(TIPOS[t]);
                const int32_t numListas = nt != nullptr ? std::min(nt->GetNumHijos(), 2) : 0;
                for (int32_t l = 0; l < numListas; ++l) {
                    const NodoDatos* lista = nt->GetHijoIndice(l);
                    ListaRespuestas& destino = tabla[voz][e][m][t].listas[l];
                    destino = ListaRespuestas();
                    const int32_t numTextos = lista != nullptr ? lista->GetNumHijos() : 0;
                    for (int32_t k = 0; k < numTextos; ++k) {
                        const NodoDatos* texto = lista->GetHijoIndice(k);
                        const char* nombre = texto != nullptr ? texto->ValorTexto() : nullptr;
                        if (nombre == nullptr) continue;
                        // Every text is an entry: an empty one is the folder's path alone. A
                        // refused name keeps its place as an empty path, which plays as a missing
                        // file does, as the sound and music lists treat theirs.
                        std::string ruta = "ESA\\";
                        ruta += nombre;
                        if (const char* motivo =
                                nombre[0] != '\0' && !IsNombreDatosSeguro(nombre) ? "leaves the ESA folder"
                                : ruta.size() > LONGITUD_RUTA ? "makes a path longer than 255 characters"
                                                              : nullptr) {
                            AvisaNombre(voz, e, nombre, motivo);
                            ruta.clear();
                        }
                        destino.rutas.push_back(std::move(ruta));
                    }
                    if (!destino.rutas.empty()) tieneRespuestas[voz] = 1;
                }
            }
        }
    }
}

void RespuestasVoz::Actualiza()
{
    if (cuenta > 0) --cuenta;
}

void RespuestasVoz::Reproduce(const Bicho* bicho, int32_t evento, bool precavido, bool multiple, bool alternativa)
{
    ServiciosAudio& s = GetServiciosAudio();
    const int32_t v = bicho != nullptr ? s.GetVozBicho(bicho) : -1;
    if (v < 0 || v >= NUM_VOCES || evento < 0 || evento >= NUM_EVENTOS) return;
    int32_t p = precavido ? 1 : 0, m = multiple ? 1 : 0;
    const int32_t l = alternativa && !tabla[v][evento][p][m].listas[1].rutas.empty() ? 1 : 0;
    if (tabla[v][evento][p][1].listas[l].rutas.empty()) m = 0;
    if (tabla[v][evento][1][m].listas[l].rutas.empty()) p = 0;
    if (!tieneRespuestas[v]) return;
    if (IsHablando() && bicho == bichoActual && evento == eventoActual) return;
    ListaRespuestas& lista = tabla[v][evento][p][m].listas[l];
    if (lista.rutas.empty() || !s.IsRatonLibre()) return;
    const int32_t pantalla = s.GetTipoPantalla();
    if (pantalla == PANTALLA_FICHEROS_A || pantalla == PANTALLA_FICHEROS_B) return;
    PararSonido(respuestaActual);
    if (lista.rotacion < 0 || lista.rotacion >= int32_t(lista.rutas.size())) lista.rotacion = 0;
    const float volumen = g_Configuracion != nullptr ? g_Configuracion->volAllied : 1.0f;
    respuestaActual = ReproduceSonidoMusica(lista.rutas[size_t(lista.rotacion)].c_str(), volumen);
    eventoActual = evento;
    bichoActual = bicho;
    tipoActual = uint8_t(m);
    lista.rotacion = lista.rotacion + 1 >= int32_t(lista.rutas.size()) ? 0 : lista.rotacion + 1;
    cuenta = CUENTA_HABLA;
}

bool RespuestasVoz::PuedeHablar(const Bicho* bicho, int32_t evento, bool grupo) const
{
    return !(cuenta > 0 && evento == eventoActual && (bicho == bichoActual || (grupo && evento != 0)));
}

bool RespuestasVoz::IsHablando() const { return respuestaActual != 0 && IsSonidoActivo(respuestaActual); }

int32_t RespuestasVoz::GetIndiceEvento(const char* nombre)
{
    if (nombre == nullptr) return -1;
    for (int32_t i = 0; i < NUM_EVENTOS; ++i)
        if (std::string(NOMBRES_EVENTOS[i]) == nombre) return i;
    return -1;
}

int32_t RespuestasVoz::GetIndiceFrase(int32_t clave) const
{
    for (int32_t i = 0; i < NUM_FRASES; ++i)
        if (frases[i].clave == clave) return i;
    return -1;
}

int32_t RespuestasVoz::ReproduceFrase(const Bicho* bicho, int32_t clave)
{
    const int32_t fila = GetIndiceFrase(clave);
    if (bicho == nullptr || fila < 0) return 0;
    FraseVoz& f = frases[fila];
    float posicion[3] = {};
    int32_t escenario = -1;
    GetServiciosAudio().GetPosicionBicho(bicho, posicion, escenario);
    if (GestorSndFis* g = GetGestorSndFisMundo())
        g->ReproduceEnPosicion(f.codigos[f.rotacion], posicion, escenario, VOLUMEN_FRASE, 0, nullptr);
    f.rotacion = f.rotacion + 1 >= f.cuenta ? 0 : f.rotacion + 1;
    return f.cuenta;
}

bool IsFicheroSonidoDesarrollo(const char* nombre)
{
    if (nombre == nullptr || g_SistemaFicheros == nullptr || !IsNombreDatosSeguro(nombre)) return false;
    const std::string ruta = std::string("C:\\BRDL2\\DATA\\SONIDOS\\") + nombre;
    Fichero* f = g_SistemaFicheros->AbreDirecto(ruta.c_str(), 0);
    if (f == nullptr) return false;
    g_SistemaFicheros->CierraFichero(f);
    return true;
}
