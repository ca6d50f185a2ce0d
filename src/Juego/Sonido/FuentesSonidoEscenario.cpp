#include "Juego/Sonido/FuentesSonidoEscenario.h"

#include <climits>
#include <cstring>
#include <memory>

#include "Juego/Sonido/ServiciosAudio.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "sound/GestorSndFis.h"

namespace {

// A code from a text: its first four characters, the first in the most significant byte.
uint32_t CodigoDeTexto(const char* texto)
{
    uint32_t codigo = 0;
    for (int i = 0; i < 4; ++i) {
        const uint32_t c = texto[0] != '\0' ? static_cast<unsigned char>(*texto++) : 0u;
        codigo = codigo << 8 | c;
    }
    return codigo;
}

bool CuentaValida(int32_t cuenta, uint64_t tamano, const FlujoGrabaCarga* flujo)
{
    return cuenta >= 0 && uint64_t(cuenta) * tamano <= flujo->GetRestantes();
}

}  // namespace

// ---- One source -----------------------------------------------------------------------------

int32_t FuenteSonido::Lee(const NodoDatos* nodo, int32_t indiceEscenario)
{
    Libera();
    escenario = indiceEscenario;
    if (const NodoDatos* xyz = nodo->GetHijo("XYZ")) {
        const int32_t n = xyz->GetNumHijos();
        for (int32_t i = 0; i < n; ++i) {
            std::array<float, 3> p{};
            if (const NodoDatos* h = xyz->GetHijoIndice(i)) h->ComoVector3(p.data());
            puntos.push_back(p);
        }
    }
    numPuntos = int32_t(puntos.size());
    omnipresente = nodo->GetBool("OMNIPRESENTE", false) ? 1 : 0;
    char texto[32] = {};
    nodo->GetCadena("FLISONIDO", texto, sizeof texto, "");
    codigo = CodigoDeTexto(texto);
    continuo = nodo->GetBool("CONTINUO", false) ? 1 : 0;
    if (const NodoDatos* r = nodo->GetHijo("RETARDOS")) {
        const int32_t n = r->GetNumHijos();
        for (int32_t i = 0; i < n; ++i) {
            const NodoDatos* h = r->GetHijoIndice(i);
            retardos.push_back(h != nullptr ? h->ValorInt() : 0);
        }
    }
    numRetardos = int32_t(retardos.size());
    volumen = nodo->GetFloat("VOL", VOLUMEN_POR_DEFECTO);
    if (GestorSndFis* g = GetGestorSndFisMundo()) g->PrecargaSonido(codigo);
    indiceRetardo = 0;
    cuenta = retardos.empty() ? 0 : retardos[0];
    manejador = 0;
    configurado = 1;
    return 0;
}

void FuenteSonido::Libera()
{
    if (!configurado) return;
    retardos.clear();
    puntos.clear();
    numRetardos = numPuntos = 0;
    configurado = 0;
}

void FuenteSonido::Actualiza()
{
    if (continuo) return;
    if (cuenta > INT_MIN) --cuenta;
    if (cuenta > 0) return;
    GestorSndFis* g = GetGestorSndFisMundo();
    if (g != nullptr) {
        if (omnipresente)
            g->Reproduce(codigo, escenario, volumen, 0.0f, GRUPO);
        else if (!puntos.empty())
            g->ReproduceEnPosicion(codigo, puntos[0].data(), escenario, volumen, GRUPO, nullptr);
    }
    if (retardos.empty()) {
        // Without delays the source has said its one sound.
        cuenta = INT_MAX;
        return;
    }
    indiceRetardo = indiceRetardo < 0 || indiceRetardo >= int32_t(retardos.size()) - 1 ? 0 : indiceRetardo + 1;
    cuenta = retardos[size_t(indiceRetardo)];
}

void FuenteSonido::Activa()
{
    if (!continuo) return;
    GestorSndFis* g = GetGestorSndFisMundo();
    if (g == nullptr) return;
    if (omnipresente) {
        manejador = g->ReproduceRegistrado(codigo, escenario, volumen, 0.0f, GRUPO);
        return;
    }
    if (puntos.empty()) return;
    std::unique_ptr<float[][3]> copia(new float[puntos.size()][3]);
    for (size_t i = 0; i < puntos.size(); ++i) std::memcpy(copia[i], puntos[i].data(), sizeof copia[i]);
    manejador = g->ReproduceEnPuntos(codigo, copia.get(), int32_t(puntos.size()), escenario, volumen, GRUPO);
}

void FuenteSonido::Para()
{
    if (!continuo) return;
    if (GestorSndFis* g = GetGestorSndFisMundo()) g->Para(manejador);
    manejador = 0;
}

void FuenteSonido::SetSilencio(bool silencio)
{
    if (GestorSndFis* g = GetGestorSndFisMundo()) g->SetVolumen(manejador, silencio ? 0.0f : volumen);
}

int32_t FuenteSonido::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint8_t bytes[4] = {configurado, omnipresente, continuo, 0};
    if (GrabaCargaBytes(flujo, direccion, bytes, 4) != 0) return 1;
    if (!direccion) {
        configurado = bytes[0];
        omnipresente = bytes[1];
        continuo = bytes[2];
    }
    if (GrabaCargaValor(direccion, &volumen, flujo) != 0) return 1;
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return 1;
    if (GrabaCargaValor(direccion, &codigo, flujo) != 0) return 1;
    int32_t* enteros[] = {&escenario, &numRetardos, &indiceRetardo, &manejador, &numPuntos};
    if (direccion) {
        numRetardos = int32_t(retardos.size());
        numPuntos = int32_t(puntos.size());
    }
    for (int32_t* e : enteros)
        if (GrabaCargaValor(direccion, e, flujo) != 0) return 1;
    uint32_t hay = retardos.empty() ? 0u : 1u;
    if (GrabaCargaValor(direccion, &hay, flujo) != 0) return 1;
    if (!direccion) {
        retardos.clear();
        if (hay) {
            if (!CuentaValida(numRetardos, 4, flujo)) return 1;
            retardos.resize(size_t(numRetardos));
        }
        numRetardos = int32_t(retardos.size());
    }
    for (int32_t& r : retardos)
        if (GrabaCargaValor(direccion, &r, flujo) != 0) return 1;
    hay = puntos.empty() ? 0u : 1u;
    if (GrabaCargaValor(direccion, &hay, flujo) != 0) return 1;
    if (!direccion) {
        puntos.clear();
        if (hay) {
            if (!CuentaValida(numPuntos, 12, flujo)) return 1;
            puntos.resize(size_t(numPuntos));
        }
        numPuntos = int32_t(puntos.size());
    }
    for (auto& p : puntos)
        for (float& c : p)
            if (GrabaCargaValor(direccion, &c, flujo) != 0) return 1;
    return 0;
}

// ---- Every source ---------------------------------------------------------------------------

void FuentesSonidoEscenario::Lee(const NodoDatos* seccion)
{
    Libera();
    escenarioActual = -1;
    ServiciosAudio& s = GetServiciosAudio();
    numEscenarios = s.GetNumEscenarios();
    if (numEscenarios < 0) numEscenarios = 0;
    porEscenario.assign(size_t(numEscenarios), {});
    const int32_t n = seccion != nullptr ? seccion->GetNumHijos() : 0;
    std::vector<int32_t> indices(size_t(n > 0 ? n : 0), -1);
    std::vector<int32_t> cuentas(size_t(numEscenarios), 0);
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* h = seccion->GetHijoIndice(i);
        if (h == nullptr) continue;
        char nombre[32] = {};
        h->GetCadena("ESC", nombre, sizeof nombre, "");
        const int32_t e = s.BuscaEscenario(nombre);
        if (e < 0 || e >= numEscenarios) continue;
        indices[size_t(i)] = e;
        ++cuentas[size_t(e)];
    }
    for (int32_t e = 0; e < numEscenarios; ++e) porEscenario[size_t(e)].reserve(size_t(cuentas[size_t(e)]));
    for (int32_t i = 0; i < n; ++i) {
        const int32_t e = indices[size_t(i)];
        if (e < 0) continue;
        porEscenario[size_t(e)].emplace_back();
        porEscenario[size_t(e)].back().Lee(seccion->GetHijoIndice(i), e);
    }
    configurado = 1;
}

void FuentesSonidoEscenario::Libera()
{
    for (auto& fuentes : porEscenario)
        for (auto it = fuentes.rbegin(); it != fuentes.rend(); ++it) it->Libera();
    porEscenario.clear();
    configurado = 0;
}

std::vector<FuenteSonido>& FuentesSonidoEscenario::GetFuentes(int32_t escenario)
{
    static std::vector<FuenteSonido> ninguna;
    ninguna.clear();
    return escenario >= 0 && size_t(escenario) < porEscenario.size() ? porEscenario[size_t(escenario)] : ninguna;
}

void FuentesSonidoEscenario::CambiaEscenario()
{
    const int32_t nuevo = GetServiciosAudio().GetEscenarioActivo();
    const bool cambio = nuevo != escenarioActual;
    if (cambio && escenarioActual != -1)
        for (FuenteSonido& f : GetFuentes(escenarioActual)) f.Para();
    if (!silenciado)
        for (FuenteSonido& f : GetFuentes(nuevo)) {
            f.Actualiza();
            if (cambio) f.Activa();
        }
    escenarioActual = nuevo;
}

void FuentesSonidoEscenario::ParaEscenario(int32_t escenario)
{
    for (FuenteSonido& f : GetFuentes(escenario)) f.Para();
}

void FuentesSonidoEscenario::Silencia()
{
    if (silenciado) return;
    for (auto& fuentes : porEscenario)
        for (FuenteSonido& f : fuentes)
            if (f.continuo) f.SetSilencio(true);
    silenciado = 1;
}

void FuentesSonidoEscenario::QuitaSilencio()
{
    if (!silenciado) return;
    for (auto& fuentes : porEscenario)
        for (FuenteSonido& f : fuentes)
            if (f.continuo) f.SetSilencio(false);
    silenciado = 0;
}

void FuentesSonidoEscenario::SetSilencio(bool silencio)
{
    if (silencio == (silenciado != 0)) return;
    if (silencio)
        Silencia();
    else
        QuitaSilencio();
}

int32_t FuentesSonidoEscenario::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint8_t relleno[3] = {};
    uint8_t silencio = silenciado;
    if (GrabaCargaValor(direccion, &configurado, flujo) != 0) return 1;
    if (GrabaCargaBytes(flujo, direccion, relleno, 3) != 0) return 1;
    if (GrabaCargaValor(direccion, &escenarioActual, flujo) != 0) return 1;
    if (direccion) numEscenarios = int32_t(porEscenario.size());
    if (GrabaCargaValor(direccion, &numEscenarios, flujo) != 0) return 1;
    if (GrabaCargaValor(direccion, &silencio, flujo) != 0) return 1;
    uint32_t hay = porEscenario.empty() ? 0u : 1u;
    if (GrabaCargaValor(direccion, &hay, flujo) != 0) return 1;
    int32_t error = 0;
    if (!direccion) {
        const uint8_t leido = configurado;
        Libera();
        configurado = leido ? 1 : 0;
        if (hay) {
            if (!CuentaValida(numEscenarios, 8, flujo)) return 1;
            porEscenario.assign(size_t(numEscenarios), {});
        } else {
            numEscenarios = 0;
        }
    }
    for (auto& fuentes : porEscenario) {
        int32_t cuenta = int32_t(fuentes.size());
        uint32_t hayFuentes = fuentes.empty() ? 0u : 1u;
        if (GrabaCargaValor(direccion, &cuenta, flujo) != 0 || GrabaCargaValor(direccion, &hayFuentes, flujo) != 0) {
            error = 1;
            break;
        }
        if (!direccion && hayFuentes) {
            if (!CuentaValida(cuenta, 44, flujo)) {
                error = 1;
                break;
            }
            fuentes.resize(size_t(cuenta));
        }
        for (FuenteSonido& f : fuentes)
            if (f.GrabaCarga(direccion, flujo) != 0) {
                error = 1;
                break;
            }
        if (error) break;
    }
    if (!direccion) {
        // The muted flag is applied as a change from the unmuted state the load started from.
        silenciado = 0;
        if (!error) SetSilencio(silencio != 0);
    }
    return error;
}
