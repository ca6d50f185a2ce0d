#include "sound/GestorSonidosStatic.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "platform/Plataforma.h"
#include "sound/ServiciosSonido.h"
#include "sound/DatosSonido.h"
#include "sound/DispositivoSonido.h"
#include "sound/GestorDatosSonido.h"

GestorSonidosStatic* g_GestorSonidosStatic = nullptr;

int32_t GestorSonidosStatic::Inicializa(DispositivoSonido* dispositivoSonido, GestorDatosSonido* registroSonidos,
                                        uint32_t numCanales)
{
    if (inicializado) Libera();
    try {
        canales.assign(numCanales, CanalStatic{});
    } catch (const std::bad_alloc&) {
        return 1;
    }
    for (uint32_t i = 0; i < numCanales; ++i) canales[i].indice = i;
    dispositivo = dispositivoSonido;
    registro = registroSonidos;
    filaEstado = 5;
    siguienteManejador = 1;
    numEsperando = 0;
    esperando.clear();
    uint32_t contador = 0;
    DefineGrupo(MANEJADOS, contador, 2, "MANEJADOS");
    DefineGrupo(NO_MANEJADOS, contador, 2, "NO MANEJADOS");
    DefineGrupo(AMBIENTE, contador, 4, "AMBIENTE");
    DefineGrupo(INDEFINIDOS, contador, 0, "INDEFINIDOS");
    inicializado = true;
    return 0;
}

void GestorSonidosStatic::Libera()
{
    VaciaTodo();
    canales.clear();
    for (auto& g : grupos) g = GrupoCanales{};
    estadisticas.reset();
    inicializado = false;
}

// Channels that do not exist are left out of the group (an empty range when none is left).
void GestorSonidosStatic::DefineGrupo(int32_t grupo, uint32_t& contador, uint32_t tamano, const char* nombre)
{
    if (grupo < 0 || grupo >= NUM_GRUPOS) return;
    const int64_t ultimoCanal = int64_t(canales.size()) - 1;
    const int64_t primero = contador;
    const int64_t ultimo = std::min<int64_t>(tamano == 0 ? ultimoCanal : primero + tamano - 1, ultimoCanal);
    grupos[grupo] = GrupoCanales{static_cast<int32_t>(primero), static_cast<int32_t>(ultimo), nombre};
    contador = static_cast<uint32_t>(tamano == 0 ? std::max(ultimo + 1, primero) : primero + tamano);
}

int32_t GestorSonidosStatic::GetGrupoCanal(uint32_t canal) const
{
    for (int32_t g = 0; g < NUM_GRUPOS; ++g)
        if (int64_t(canal) >= grupos[g].primero && int64_t(canal) <= grupos[g].ultimo) return g;
    return -1;
}

int32_t GestorSonidosStatic::BuscaCanal(int32_t grupo, bool soloLibres) const
{
    if (grupo < 0 || grupo >= NUM_GRUPOS) return -1;
    const GrupoCanales& g = grupos[grupo];
    for (int32_t c = g.primero; c <= g.ultimo; ++c)
        if (!canales[size_t(c)].enUso) return c;
    if (soloLibres) return -1;
    for (int32_t c = g.primero; c <= g.ultimo; ++c) {
        const DescriptorSonido& d = canales[size_t(c)].descriptor;
        if (d.volumen < VOLUMEN_CEDE && d.bucle) return c;
    }
    return -1;
}

int32_t GestorSonidosStatic::BuscaCanalManejador(uint32_t manejador) const
{
    if (manejador == 0) return -1;
    for (size_t c = 0; c < canales.size(); ++c)
        if (canales[c].enUso && canales[c].descriptor.manejador == manejador) return static_cast<int32_t>(c);
    return -1;
}

const DescriptorSonido* GestorSonidosStatic::BuscaEsperando(uint32_t manejador) const
{
    for (const auto& d : esperando)
        if (d.manejador == manejador) return &d;
    return nullptr;
}

void GestorSonidosStatic::AvanzaManejador()
{
    if (++siguienteManejador == 0) siguienteManejador = 1;
}

void GestorSonidosStatic::VaciaCanal(CanalStatic& canal)
{
    canal.enUso = 0;
    canal.buffer = nullptr;
    canal.descriptor = DescriptorSonido{};
}

void GestorSonidosStatic::LiberaCanal(CanalStatic& canal)
{
    if (canal.buffer != nullptr && dispositivo != nullptr) dispositivo->LiberaBufferStatic(canal.buffer);
    VaciaCanal(canal);
}

void GestorSonidosStatic::CopiaAEspera(uint32_t canal)
{
    if (canal >= canales.size()) return;
    esperando.push_back(canales[canal].descriptor);
    ++numEsperando;
}

uint32_t GestorSonidosStatic::Reproduce(uint32_t codigo, int32_t grupo, uint32_t flags, float pan, float volumen,
                                        const char* nombreDepuracion, float frecuencia, uint32_t inicio)
{
    (void)nombreDepuracion;
    if (!inicializado || IsMidiendoArranque()) return 0;
    const uint32_t h = siguienteManejador;
    const DatosSonido* datos = registro != nullptr ? registro->GetDatos(codigo) : nullptr;
    if (datos == nullptr) return 0;
    const uint8_t bucle = (flags & FLAG_BUCLE) ? 1 : 0;
    const int32_t c = BuscaCanal(grupo, false);
    if (c >= 0 && canales[size_t(c)].enUso) {
        // A quiet looping sound gives its channel up and waits.
        CopiaAEspera(uint32_t(c));
        LiberaCanal(canales[size_t(c)]);
    }
    DescriptorSonido d;
    d.bucle = bucle;
    d.datos = datos;
    d.manejador = h;
    d.volumen = volumen;
    d.pan = pan;
    d.frecuencia = frecuencia;
    d.grupo = grupo;
    if (c < 0) {
        if (!bucle) return 0;
        esperando.push_back(d);
        ++numEsperando;
    } else {
        CanalStatic& canal = canales[size_t(c)];
        canal.enUso = 1;
        canal.descriptor = d;
        canal.buffer = dispositivo != nullptr
                           ? dispositivo->CreaBufferStatic(datos, h, volumen, pan, frecuencia, bucle, inicio)
                           : nullptr;
        if (canal.buffer == nullptr) VaciaCanal(canal);
    }
    AvanzaManejador();
    return h;
}

// A waiting sound whose buffer cannot be made keeps waiting, and the failure is said.
bool GestorSonidosStatic::ColocaEsperando(size_t indice, uint32_t canal)
{
    const DescriptorSonido d = esperando[indice];
    BufferSonido* buffer = dispositivo != nullptr ? dispositivo->CreaBufferStatic(d.datos, d.manejador, d.volumen,
                                                                                  d.pan, d.frecuencia, d.bucle, 0)
                                                  : nullptr;
    if (buffer == nullptr) {
        char texto[128];
        std::snprintf(texto, sizeof texto,
                      "sound: the waiting sound %u (%s) could not get its buffer; it keeps waiting\n", d.manejador,
                      d.datos != nullptr ? TextoCodigoSonido(d.datos->codigo).c_str() : "----");
        plataforma::SalidaDepuracion(texto);
        return false;
    }
    CanalStatic& c = canales[canal];
    c.enUso = 1;
    c.descriptor = d;
    c.buffer = buffer;
    esperando.erase(esperando.begin() + std::ptrdiff_t(indice));
    --numEsperando;
    return true;
}

void GestorSonidosStatic::RellenaCanal(uint32_t canal)
{
    if (numEsperando <= 0 || canal >= canales.size() || canales[canal].enUso) return;
    const int32_t g = GetGrupoCanal(canal);
    for (size_t i = 0; i < esperando.size(); ++i)
        if (esperando[i].grupo == g && esperando[i].volumen >= VOLUMEN_AUDIBLE) {
            ColocaEsperando(i, canal);
            return;
        }
}

void GestorSonidosStatic::Para(uint32_t manejador)
{
    const int32_t c = BuscaCanalManejador(manejador);
    if (c >= 0) {
        LiberaCanal(canales[size_t(c)]);
        RellenaCanal(uint32_t(c));
        return;
    }
    QuitaEsperando(manejador);
}

void GestorSonidosStatic::QuitaEsperando(uint32_t manejador)
{
    auto it = std::find_if(esperando.begin(), esperando.end(),
                           [&](const DescriptorSonido& d) { return d.manejador == manejador; });
    if (it == esperando.end()) return;
    esperando.erase(it);
    --numEsperando;
}

void GestorSonidosStatic::ParaCanal(uint32_t canal)
{
    if (canal >= canales.size() || !canales[canal].enUso) return;
    LiberaCanal(canales[canal]);
    RellenaCanal(canal);
}

void GestorSonidosStatic::SetVolumen(uint32_t manejador, float volumen)
{
    const int32_t c = BuscaCanalManejador(manejador);
    if (c >= 0) {
        CanalStatic& canal = canales[size_t(c)];
        dispositivo->SetVolumenBuffer(canal.buffer, volumen);
        canal.descriptor.volumen = volumen;
        if (volumen < VOLUMEN_AUDIBLE && canal.descriptor.bucle) {
            CopiaAEspera(uint32_t(c));
            LiberaCanal(canal);
            RellenaCanal(uint32_t(c));
        }
        return;
    }
    for (size_t i = 0; i < esperando.size(); ++i) {
        DescriptorSonido& d = esperando[i];
        if (d.manejador != manejador) continue;
        d.volumen = volumen;
        if (volumen >= VOLUMEN_AUDIBLE && d.bucle) {
            const int32_t libre = BuscaCanal(d.grupo, true);
            if (libre >= 0) ColocaEsperando(i, uint32_t(libre));
        }
        return;
    }
}

void GestorSonidosStatic::SetPan(uint32_t manejador, float pan)
{
    const int32_t c = BuscaCanalManejador(manejador);
    if (c >= 0) {
        dispositivo->SetPanBuffer(canales[size_t(c)].buffer, pan);
        canales[size_t(c)].descriptor.pan = pan;
        return;
    }
    for (auto& d : esperando)
        if (d.manejador == manejador) {
            d.pan = pan;
            return;
        }
}

void GestorSonidosStatic::SetFrecuencia(uint32_t manejador, float frecuencia)
{
    const int32_t c = BuscaCanalManejador(manejador);
    if (c >= 0) {
        dispositivo->SetFrecuenciaBuffer(canales[size_t(c)].buffer, frecuencia);
        canales[size_t(c)].descriptor.frecuencia = frecuencia;
        return;
    }
    for (auto& d : esperando)
        if (d.manejador == manejador) {
            d.frecuencia = frecuencia;
            return;
        }
}

uint32_t GestorSonidosStatic::GetPosicion(uint32_t manejador)
{
    const int32_t c = BuscaCanalManejador(manejador);
    return c >= 0 ? dispositivo->GetPosicionBuffer(canales[size_t(c)].buffer) : 0;
}

uint32_t GestorSonidosStatic::GetFraccion(uint32_t manejador)
{
    const int32_t c = BuscaCanalManejador(manejador);
    return c >= 0 ? dispositivo->GetFraccionBuffer(canales[size_t(c)].buffer) : 0;
}

void GestorSonidosStatic::SetPosicion(uint32_t manejador, uint32_t posicion, uint32_t fraccion)
{
    const int32_t c = BuscaCanalManejador(manejador);
    if (c >= 0) dispositivo->SetPosicionBuffer(canales[size_t(c)].buffer, posicion, fraccion);
}

void GestorSonidosStatic::SetTiempoReproducido(uint32_t manejador, uint32_t milisegundos)
{
    const int32_t c = BuscaCanalManejador(manejador);
    if (c >= 0) dispositivo->SetTiempoBuffer(canales[size_t(c)].buffer, milisegundos);
}

void GestorSonidosStatic::Pausa(uint32_t manejador)
{
    const int32_t c = BuscaCanalManejador(manejador);
    if (c >= 0) {
        dispositivo->ParaBuffer(canales[size_t(c)].buffer);
        canales[size_t(c)].descriptor.pausado = 1;
        return;
    }
    for (auto& d : esperando)
        if (d.manejador == manejador) {
            d.pausado = 1;
            return;
        }
}

void GestorSonidosStatic::Reanuda(uint32_t manejador)
{
    const int32_t c = BuscaCanalManejador(manejador);
    if (c >= 0) {
        dispositivo->ReproduceBuffer(canales[size_t(c)].buffer);
        canales[size_t(c)].descriptor.pausado = 0;
        return;
    }
    for (auto& d : esperando)
        if (d.manejador == manejador) {
            d.pausado = 0;
            return;
        }
}

bool GestorSonidosStatic::IsPausado(uint32_t manejador) const
{
    const int32_t c = BuscaCanalManejador(manejador);
    if (c >= 0) return canales[size_t(c)].descriptor.pausado != 0;
    const DescriptorSonido* d = BuscaEsperando(manejador);
    return d != nullptr && d->pausado != 0;
}

bool GestorSonidosStatic::IsActivo(uint32_t manejador) const
{
    return manejador != 0 && (BuscaCanalManejador(manejador) >= 0 || BuscaEsperando(manejador) != nullptr);
}

bool GestorSonidosStatic::IsCanalConCodigo(uint32_t canal, uint32_t codigo) const
{
    if (canal >= canales.size() || !canales[canal].enUso) return false;
    const DatosSonido* datos = canales[canal].descriptor.datos;
    return datos != nullptr && datos->codigo == codigo;
}

bool GestorSonidosStatic::IsCodigoActivo(uint32_t codigo) const
{
    for (uint32_t c = 0; c < canales.size(); ++c)
        if (IsCanalConCodigo(c, codigo)) return true;
    for (const auto& d : esperando)
        if (d.datos != nullptr && d.datos->codigo == codigo) return true;
    return false;
}

void GestorSonidosStatic::PausaTodo()
{
    InstantaneaStatic instantanea;
    instantanea.canales = canales;
    for (auto& canal : canales) {
        if (canal.enUso && !canal.descriptor.pausado && dispositivo != nullptr) dispositivo->ParaBuffer(canal.buffer);
        VaciaCanal(canal);  // the buffer now belongs to the snapshot
    }
    instantanea.esperando = std::move(esperando);
    instantanea.devolver.assign(instantanea.esperando.size(), 1);
    esperando.clear();
    numEsperando = 0;
    pausas.push_back(std::move(instantanea));
}

void GestorSonidosStatic::ReanudaTodo()
{
    ParaTodo();
    if (pausas.empty()) return;
    InstantaneaStatic instantanea = std::move(pausas.back());
    pausas.pop_back();
    canales = std::move(instantanea.canales);
    for (auto& canal : canales)
        if (canal.enUso && !canal.descriptor.pausado && dispositivo != nullptr)
            dispositivo->ReproduceBuffer(canal.buffer);
    for (size_t i = 0; i < instantanea.esperando.size(); ++i)
        if (instantanea.devolver[i]) esperando.push_back(instantanea.esperando[i]);
    numEsperando = static_cast<int32_t>(esperando.size());
}

void GestorSonidosStatic::ParaTodo()
{
    for (auto& canal : canales)
        if (canal.enUso) LiberaCanal(canal);
    esperando.clear();
    numEsperando = 0;
}

void GestorSonidosStatic::VaciaTodo()
{
    ParaTodo();
    while (!pausas.empty()) {
        ReanudaTodo();
        ParaTodo();
    }
}

// A one-shot sound whose end is reported has ended, on a channel or inside a snapshot (its mark
// fired just before the pause); looping sounds go on.
void GestorSonidosStatic::TrataFin(uint32_t manejador)
{
    const int32_t c = BuscaCanalManejador(manejador);
    if (c >= 0) {
        CanalStatic& canal = canales[size_t(c)];
        if (!canal.descriptor.bucle) {
            LiberaCanal(canal);
            RellenaCanal(uint32_t(c));
        }
        return;
    }
    for (auto& instantanea : pausas)
        for (auto& canal : instantanea.canales)
            if (canal.enUso && canal.descriptor.manejador == manejador) {
                if (!canal.descriptor.bucle) LiberaCanal(canal);
                return;
            }
}

int32_t GestorSonidosStatic::ActualizaContando()
{
    if (!inicializado || dispositivo == nullptr) return 0;
    dispositivo->ConsultaStatics(informes);
    for (uint32_t h : informes) TrataFin(h);
    return static_cast<int32_t>(informes.size());
}

void GestorSonidosStatic::Actualiza() { ActualizaContando(); }

// Each buffer's volume is set away and back to the sound's own volume, straight on the buffer:
// the sound keeps its channel and its place.
void GestorSonidosStatic::AjustaVolumenes()
{
    if (dispositivo == nullptr) return;
    for (auto& canal : canales) {
        if (!canal.enUso) continue;
        const float x = dispositivo->GetVolumenBuffer(canal.buffer);
        dispositivo->SetVolumenBuffer(canal.buffer, x < 0.5f ? 1.0f : 0.0f);
        dispositivo->SetVolumenBuffer(canal.buffer, canal.descriptor.volumen);
    }
}

void GestorSonidosStatic::CreaEstadisticas()
{
    estadisticas.reset();
    estadisticas.reset(new (std::nothrow) EstadisticasSonido);
}

void GestorSonidosStatic::LiberaEstadisticas() { estadisticas.reset(); }
