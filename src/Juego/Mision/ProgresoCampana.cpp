// The campaign logic of a profile: which missions are shown and playable at each level, and the
// merging of a finished mission's results. The record's file form is in ProgresoCampanaFichero.cpp.
#include "Juego/Mision/ProgresoCampana.h"

#include <algorithm>

#include "Juego/Intendencia/EstadisticasMision.h"
#include "Juego/Mision/Dificultades.h"
#include "Juego/Mision/ListaMisiones.h"
#include "base/CompararTextos.h"
#include "data/Configuracion.h"

namespace {

constexpr int32_t kSinTiempo = -1;

bool NivelValido(int32_t nivel) { return nivel >= 0 && nivel < NUM_DIFICULTADES; }

std::optional<std::string> Copia(const char* texto)
{
    return texto != nullptr ? std::optional<std::string>(texto) : std::nullopt;
}

}  // namespace

bool ProgresoCampana::IsRegistroActivo()
{
    // In a game with character ownership the local player must also be allowed to control
    // characters; there is no such game yet, so only the special mode stops the recording.
    return g_Configuracion == nullptr || !g_Configuracion->especial;
}

int32_t ProgresoCampana::Inicializa(const char* nuevoNombre, int32_t nuevoId)
{
    Libera();
    nombre = Copia(nuevoNombre);
    id = nuevoId;
    AbrePrimeraMision();
    ranuras.assign(NUM_RANURAS, RanuraPartida{});
    cargado = true;
    return 0;
}

void ProgresoCampana::Libera()
{
    resultados.clear();
    ranuras.clear();
    nombre.reset();
    textoRedA.reset();
    textoRedB.reset();
    id = -1;
    dificultadPerfil = 0;
    totalAnterior = {};
    totalActual = {};
    marcasTipos.clear();
    cargado = false;
}

// ---- Look-ups ------------------------------------------------------------------------------------

int32_t ProgresoCampana::IndiceEnLista(const ResultadoMision& resultado) const
{
    const ListaMisiones* lista = GetListaMisiones();
    return lista != nullptr ? lista->BuscaMision(resultado.ficheroMision.c_str(), resultado.carpeta.c_str()) : -1;
}

bool ProgresoCampana::IsPrincipalDeLista(const ResultadoMision& resultado) const
{
    const ListaMisiones* lista = GetListaMisiones();
    return lista != nullptr && lista->IsPrincipal(IndiceEnLista(resultado));
}

ResultadoMision* ProgresoCampana::BuscaMision(const char* fichero, const char* carpeta)
{
    for (const auto& r : resultados)
        if (IgualesSinMayusculas(r->ficheroMision.c_str(), fichero) &&
            IgualesSinMayusculas(r->carpeta.c_str(), carpeta))
            return r.get();
    return nullptr;
}

ResultadoMision* ProgresoCampana::GetResultado(int32_t indice)
{
    return indice >= 0 && indice < GetNumResultados() ? resultados[size_t(indice)].get() : nullptr;
}

RanuraPartida* ProgresoCampana::GetRanura(int32_t indice)
{
    return indice >= 0 && indice < GetNumRanuras() ? &ranuras[size_t(indice)] : nullptr;
}

bool ProgresoCampana::IsPrimeraMision(const EntradaMision* entrada) const
{
    const ListaMisiones* lista = GetListaMisiones();
    return entrada != nullptr && lista != nullptr && lista->GetMision(0) == entrada;
}

ResultadoMision* ProgresoCampana::GetUltimaPrincipal()
{
    const ListaMisiones* lista = GetListaMisiones();
    if (lista == nullptr) return nullptr;
    for (auto it = resultados.rbegin(); it != resultados.rend(); ++it) {
        const int32_t i = IndiceEnLista(**it);
        if (i != -1 && !lista->IsDependiente(i)) return it->get();
    }
    return nullptr;
}

// ---- Texts and totals ----------------------------------------------------------------------------

int32_t ProgresoCampana::AnadeRanura()
{
    ranuras.emplace_back();
    return GetNumRanuras() - 1;
}

bool ProgresoCampana::SetRanura(int32_t indice, const char* descripcion, const char* fecha, const char* hora)
{
    RanuraPartida* ranura = GetRanura(indice);
    if (ranura == nullptr) return false;
    ranura->descripcion = Copia(descripcion);
    ranura->fecha = Copia(fecha);
    ranura->hora = Copia(hora);
    return true;
}

void ProgresoCampana::SetNombre(const char* texto) { nombre = Copia(texto); }
void ProgresoCampana::SetTextoRedA(const char* texto) { textoRedA = Copia(texto); }
void ProgresoCampana::SetTextoRedB(const char* texto) { textoRedB = Copia(texto); }

bool ProgresoCampana::SetDificultadPerfil(int32_t valor)
{
    if (!NivelValido(valor) || valor == dificultadPerfil) return false;
    dificultadPerfil = valor;
    return true;
}

int32_t ProgresoCampana::GetTotal() const
{
    const int32_t d = GetDificultadActual();
    return NivelValido(d) ? totalActual[size_t(d)] : 0;
}

int32_t ProgresoCampana::GetTotalAnterior() const
{
    const int32_t d = GetDificultadActual();
    return NivelValido(d) ? totalAnterior[size_t(d)] : 0;
}

int32_t ProgresoCampana::GetRango() const { return EstadisticasMision::GetRangoDePuntos(GetTotal()); }

int32_t ProgresoCampana::GetRangoAnterior() const { return EstadisticasMision::GetRangoDePuntos(GetTotalAnterior()); }

void ProgresoCampana::ActualizaTotal()
{
    const int32_t d = GetDificultadActual();
    if (!NivelValido(d)) return;
    totalAnterior[size_t(d)] = totalActual[size_t(d)];
    EstadisticasCampana* estadisticas = GetEstadisticasCampana();
    totalActual[size_t(d)] = estadisticas != nullptr ? estadisticas->GetTotalPerfil() : 0;
}

bool ProgresoCampana::CuentaParaTotal(const ResultadoMision& resultado) const
{
    return IsRegistroActivo() && IsPrincipalDeLista(resultado);
}

int32_t ProgresoCampana::GetPuntosResultado(const ResultadoMision& resultado) const
{
    const int32_t d = GetDificultadActual();
    return NivelValido(d) ? resultado.estadisticas[0][size_t(d)] : 0;
}

int32_t ProgresoCampana::SumaBonificaciones(int32_t nivel) const
{
    if (!NivelValido(nivel)) return 0;
    // Summed in 32 bits; unsigned, so that a sum past the range wraps instead of being undefined.
    uint32_t suma = 0;
    for (const auto& r : resultados)
        if (r->bonificacion[size_t(nivel)] > 0) suma += static_cast<uint32_t>(r->bonificacion[size_t(nivel)]);
    return static_cast<int32_t>(suma);
}

int32_t ProgresoCampana::GetBonificacion() const
{
    EstadisticasCampana* estadisticas = GetEstadisticasCampana();
    if (!IsRegistroActivo() || estadisticas == nullptr) return 0;
    return estadisticas->GetBonificacion();
}

// ---- Results -------------------------------------------------------------------------------------

std::unique_ptr<ResultadoMision> ProgresoCampana::ResultadoVacio(const char* fichero, const char* carpeta)
{
    auto r = std::make_unique<ResultadoMision>();
    r->ficheroMision = fichero != nullptr ? fichero : "";
    r->carpeta = carpeta != nullptr ? carpeta : "";
    for (auto& tiempo : r->mejorTiempo) tiempo.fill(kSinTiempo);
    return r;
}

ResultadoMision* ProgresoCampana::NuevoResultado(const char* fichero, const char* carpeta, const int32_t* estadisticas,
                                                 int32_t bonificacion, int32_t valor)
{
    resultados.push_back(ResultadoVacio(fichero, carpeta));
    ResultadoMision& r = *resultados.back();
    if (IsRegistroActivo() && IsPrincipalDeLista(r)) {
        const int32_t ceros[ResultadoMision::NUM_ESTADISTICAS] = {};
        FusionaResultado(r, estadisticas != nullptr ? estadisticas : ceros, bonificacion, 0, kSinTiempo, kSinTiempo,
                         kSinTiempo, valor);
    } else if (const int32_t d = GetDificultadActual(); NivelValido(d)) {
        r.estado[size_t(d)] = valor;
    }
    return &r;
}

ResultadoMision* ProgresoCampana::CreaResultado(const char* carpeta, const char* fichero, int32_t valor)
{
    return NuevoResultado(fichero, carpeta, nullptr, 0, valor);
}

ResultadoMision* ProgresoCampana::CreaResultadoLeido(std::unique_ptr<ResultadoMision> resultado)
{
    resultados.push_back(std::move(resultado));
    PropagaEstados(*resultados.back());
    return resultados.back().get();
}

void ProgresoCampana::FusionaResultado(ResultadoMision& r, const int32_t estadisticas[9], int32_t bonificacion,
                                       int32_t contador, int32_t horas, int32_t minutos, int32_t segundos,
                                       int32_t valor)
{
    const int32_t d = GetDificultadActual();
    if (!NivelValido(d)) return;
    const size_t n = size_t(d);
    for (size_t i = 0; i < ResultadoMision::NUM_ESTADISTICAS; ++i)
        r.estadisticas[i][n] = std::max(r.estadisticas[i][n], estadisticas[i]);
    r.bonificacion[n] = std::max(r.bonificacion[n], bonificacion);
    r.contador[n] = std::min(r.contador[n], contador);
    if (horas != kSinTiempo && minutos != kSinTiempo && segundos != kSinTiempo) {
        std::array<int32_t, 3>& guardado = r.mejorTiempo[n];
        const std::array<int32_t, 3> nuevo = {horas, minutos, segundos};
        const bool sinGuardado = std::find(guardado.begin(), guardado.end(), kSinTiempo) != guardado.end();
        if (sinGuardado || nuevo < guardado) guardado = nuevo;
    }
    r.estado[n] = valor;
}

void ProgresoCampana::PropagaEstados(ResultadoMision& r)
{
    std::array<int32_t, 3>& e = r.estado;
    if (e[DIFICULTAD_DIFICIL] == 1) e[DIFICULTAD_NORMAL] = 1;
    if (e[DIFICULTAD_NORMAL] == 1) e[DIFICULTAD_FACIL] = 1;
    if (e[DIFICULTAD_DIFICIL] == 2 && e[DIFICULTAD_NORMAL] == 0) e[DIFICULTAD_NORMAL] = 2;
    if (e[DIFICULTAD_NORMAL] == 2 && e[DIFICULTAD_FACIL] == 0) e[DIFICULTAD_FACIL] = 2;
}

void ProgresoCampana::AbrePrimeraMision()
{
    const ListaMisiones* lista = GetListaMisiones();
    const EntradaMision* primera = lista != nullptr ? lista->GetMision(0) : nullptr;
    if (primera == nullptr) return;
    ResultadoMision* r = BuscaMision(primera->ficheroMision.c_str(), primera->carpeta.c_str());
    if (r == nullptr) {
        resultados.push_back(ResultadoVacio(primera->ficheroMision.c_str(), primera->carpeta.c_str()));
        r = resultados.back().get();
    }
    r->estado = {1, 1, 1};
    ActualizaDisponibles();
}

void ProgresoCampana::ActualizaDisponibles()
{
    for (int32_t nivel = 0; nivel < NUM_DIFICULTADES; ++nivel) ActualizaDisponiblesNivel(nivel);
}

void ProgresoCampana::ActualizaDisponiblesNivel(int32_t nivel)
{
    if (!NivelValido(nivel)) return;
    const size_t d = size_t(nivel);
    int32_t mostradas = 0;
    for (const auto& r : resultados) {
        if (mostradas == 2) break;
        if (r->estado[d] == 0 || r->estado[d] == 2) {
            r->estado[d] = 2;
            ++mostradas;
        }
    }
    if (mostradas == 2) return;
    const ListaMisiones* lista = GetListaMisiones();
    const ResultadoMision* ultima = GetUltimaPrincipal();
    if (lista == nullptr || ultima == nullptr) return;
    for (int32_t i = lista->SiguientePrincipal(IndiceEnLista(*ultima)); i != -1 && mostradas < 2;
         i = lista->SiguientePrincipal(i)) {
        const EntradaMision* e = lista->GetMision(i);
        if (BuscaMision(e->ficheroMision.c_str(), e->carpeta.c_str()) == nullptr) {
            resultados.push_back(ResultadoVacio(e->ficheroMision.c_str(), e->carpeta.c_str()));
            resultados.back()->estado[d] = 2;
        }
        ++mostradas;
    }
}

void ProgresoCampana::AbreSucesor(const char* fichero, const char* carpeta)
{
    const ListaMisiones* lista = GetListaMisiones();
    if (lista == nullptr) return;
    const int32_t i = lista->BuscaMision(fichero, carpeta);
    if (i <= 0 || !lista->IsDependiente(i)) return;
    const int32_t siguiente = lista->SiguientePrincipal(i);
    if (siguiente <= 0) return;
    const EntradaMision* e = lista->GetMision(siguiente);
    ResultadoMision* r = BuscaMision(e->ficheroMision.c_str(), e->carpeta.c_str());
    if (r == nullptr) {
        r = CreaResultado(e->carpeta.c_str(), e->ficheroMision.c_str(), 1);
    } else if (const int32_t d = GetDificultadActual(); NivelValido(d)) {
        r->estado[size_t(d)] = 1;
    }
    PropagaEstados(*r);
}

bool ProgresoCampana::ActivaMision(const char* carpeta, const char* fichero)
{
    const int32_t d = GetDificultadActual();
    if (ResultadoMision* r = BuscaMision(fichero, carpeta)) {
        if (!NivelValido(d) || r->estado[size_t(d)] == 1) return false;
        r->estado[size_t(d)] = 1;
        return true;
    }
    const ListaMisiones* lista = GetListaMisiones();
    if (lista == nullptr || lista->BuscaMision(fichero, carpeta) == -1) return false;
    NuevoResultado(fichero, carpeta, nullptr, 0, 1);
    return true;
}

void ProgresoCampana::RegistraResultado(const char* carpeta, const char* fichero, const int32_t estadisticas[9],
                                        const char* carpetaSiguiente, const char* ficheroSiguiente)
{
    const int32_t ceros[ResultadoMision::NUM_ESTADISTICAS] = {};
    if (estadisticas == nullptr) estadisticas = ceros;
    const int32_t d = GetDificultadActual();
    if (ResultadoMision* r = BuscaMision(fichero, carpeta)) {
        if (IsRegistroActivo() && IsPrincipalDeLista(*r)) {
            int32_t horas = kSinTiempo, minutos = kSinTiempo, segundos = kSinTiempo, contador = 0, bonificacion = 0;
            if (EstadisticasCampana* e = GetEstadisticasCampana()) {
                e->GetTiempo(horas, minutos, segundos);
                contador = e->GetContador();
                bonificacion = e->GetBonificacion();
            }
            FusionaResultado(*r, estadisticas, bonificacion, contador, horas, minutos, segundos, 1);
        } else if (NivelValido(d)) {
            r->bonificacion[size_t(d)] = std::max(r->bonificacion[size_t(d)], GetBonificacion());
            r->estado[size_t(d)] = 1;
        }
    } else {
        NuevoResultado(fichero, carpeta, nullptr, GetBonificacion(), 1);
        ActualizaDisponibles();
    }
    ActualizaTotal();
    if (ficheroSiguiente == nullptr) return;

    ResultadoMision* siguiente = BuscaMision(ficheroSiguiente, carpetaSiguiente);
    if (siguiente != nullptr) {
        FusionaResultado(*siguiente, ceros, 0, 0, kSinTiempo, kSinTiempo, kSinTiempo, 1);
    } else {
        siguiente = CreaResultado(carpetaSiguiente, ficheroSiguiente, 1);
        AbreSucesor(ficheroSiguiente, carpetaSiguiente);
    }
    PropagaEstados(*siguiente);
    ActualizaDisponibles();
}
